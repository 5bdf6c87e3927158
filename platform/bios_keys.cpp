// How the PC BIOS turns a key press into a queue entry (character, scan code).
// Keys that print a character take it from the keyboard layout; Ctrl and Alt
// combinations, and the keys without a character, follow the BIOS tables
// below, keyed by set-1 scan code.

#include <array>

#include "platform/keyboard.h"

namespace platform {

namespace {

struct Entry {
    std::uint8_t character;
    std::uint8_t scan;
};
constexpr Entry none{0xFF, 0xFF};  // the combination puts nothing into the queue

// Keys whose entries do not come from the layout: what each gives alone, with
// Shift, with Ctrl and with Alt.
struct SpecialKey {
    std::uint8_t scan;
    Entry plain, shift, ctrl, alt;
};

// clang-format off
constexpr std::array<SpecialKey, 30> specialKeys{{
    //  key          plain          shift          ctrl           alt
    {0x01 /*Esc*/,   {27, 0x01},    {27, 0x01},    {27, 0x01},    {0, 0x01}},
    {0x0E /*BkSp*/,  {8, 0x0E},     {8, 0x0E},     {127, 0x0E},   {0, 0x0E}},
    {0x0F /*Tab*/,   {9, 0x0F},     {0, 0x0F},     {0, 0x94},     {0, 0xA5}},
    {0x1C /*Enter*/, {13, 0x1C},    {13, 0x1C},    {10, 0x1C},    {0, 0xA6}},
    {0x39 /*Space*/, {32, 0x39},    {32, 0x39},    {32, 0x39},    {32, 0x39}},
    {0x3B /*F1*/,    {0, 0x3B},     {0, 0x54},     {0, 0x5E},     {0, 0x68}},
    {0x3C /*F2*/,    {0, 0x3C},     {0, 0x55},     {0, 0x5F},     {0, 0x69}},
    {0x3D /*F3*/,    {0, 0x3D},     {0, 0x56},     {0, 0x60},     {0, 0x6A}},
    {0x3E /*F4*/,    {0, 0x3E},     {0, 0x57},     {0, 0x61},     {0, 0x6B}},
    {0x3F /*F5*/,    {0, 0x3F},     {0, 0x58},     {0, 0x62},     {0, 0x6C}},
    {0x40 /*F6*/,    {0, 0x40},     {0, 0x59},     {0, 0x63},     {0, 0x6D}},
    {0x41 /*F7*/,    {0, 0x41},     {0, 0x5A},     {0, 0x64},     {0, 0x6E}},
    {0x42 /*F8*/,    {0, 0x42},     {0, 0x5B},     {0, 0x65},     {0, 0x6F}},
    {0x43 /*F9*/,    {0, 0x43},     {0, 0x5C},     {0, 0x66},     {0, 0x70}},
    {0x44 /*F10*/,   {0, 0x44},     {0, 0x5D},     {0, 0x67},     {0, 0x71}},
    {0x57 /*F11*/,   {0, 0x85},     {0, 0x87},     {0, 0x89},     {0, 0x8B}},
    {0x58 /*F12*/,   {0, 0x86},     {0, 0x88},     {0, 0x8A},     {0, 0x8C}},
    {0x47 /*Home*/,  {0, 0x47},     {0, 0x47},     {0, 0x77},     {0, 0x97}},
    {0x48 /*Up*/,    {0, 0x48},     {0, 0x48},     {0, 0x8D},     {0, 0x98}},
    {0x49 /*PgUp*/,  {0, 0x49},     {0, 0x49},     {0, 0x84},     {0, 0x99}},
    {0x4B /*Left*/,  {0, 0x4B},     {0, 0x4B},     {0, 0x73},     {0, 0x9B}},
    {0x4D /*Right*/, {0, 0x4D},     {0, 0x4D},     {0, 0x74},     {0, 0x9D}},
    {0x4F /*End*/,   {0, 0x4F},     {0, 0x4F},     {0, 0x75},     {0, 0x9F}},
    {0x50 /*Down*/,  {0, 0x50},     {0, 0x50},     {0, 0x91},     {0, 0xA0}},
    {0x51 /*PgDn*/,  {0, 0x51},     {0, 0x51},     {0, 0x76},     {0, 0xA1}},
    {0x52 /*Ins*/,   {0, 0x52},     {0, 0x52},     {0, 0x92},     {0, 0xA2}},
    {0x53 /*Del*/,   {0, 0x53},     {0, 0x53},     {0, 0x93},     {0, 0xA3}},
    {0x37 /*Kp* */,  {'*', 0x37},   {'*', 0x37},   {0, 0x96},     none},
    {0x4A /*Kp- */,  {'-', 0x4A},   {'-', 0x4A},   {0, 0x8E},     {0, 0x4A}},
    {0x4E /*Kp+ */,  {'+', 0x4E},   {'+', 0x4E},   {0, 0x90},     {0, 0x4E}},
}};

// Ctrl with a key of the typewriter block: letters give 1..26; a few
// punctuation keys give the remaining control codes; Ctrl+2 and Ctrl+6 follow
// the BIOS (no character for 2, RS for 6). Others give nothing.
struct CtrlKey {
    std::uint8_t scan;
    Entry entry;
};
constexpr std::array<CtrlKey, 33> ctrlKeys{{
    {0x10, {17, 0x10}}, {0x11, {23, 0x11}}, {0x12, {5, 0x12}},  {0x13, {18, 0x13}}, {0x14, {20, 0x14}},
    {0x15, {25, 0x15}}, {0x16, {21, 0x16}}, {0x17, {9, 0x17}},  {0x18, {15, 0x18}}, {0x19, {16, 0x19}},
    {0x1E, {1, 0x1E}},  {0x1F, {19, 0x1F}}, {0x20, {4, 0x20}},  {0x21, {6, 0x21}},  {0x22, {7, 0x22}},
    {0x23, {8, 0x23}},  {0x24, {10, 0x24}}, {0x25, {11, 0x25}}, {0x26, {12, 0x26}}, {0x2C, {26, 0x2C}},
    {0x2D, {24, 0x2D}}, {0x2E, {3, 0x2E}},  {0x2F, {22, 0x2F}}, {0x30, {2, 0x30}},  {0x31, {14, 0x31}},
    {0x32, {13, 0x32}},
    {0x03 /*2*/, {0, 0x03}}, {0x07 /*6*/, {30, 0x07}}, {0x0C /*-*/, {31, 0x0C}},
    {0x1A /*[*/, {27, 0x1A}}, {0x1B /*]*/, {29, 0x1B}}, {0x2B /*\*/, {28, 0x2B}}, {0x56 /*\*/, {28, 0x56}},
}};
// clang-format on

bool isModifier(std::uint8_t scan) {
    return scan == 0x2A || scan == 0x36 || scan == 0x1D || scan == 0x38 || scan == 0x3A || scan == 0x45 ||
           scan == 0x46;
}

std::optional<KeyEntry> toEntry(Entry entry) {
    if (entry.character == none.character && entry.scan == none.scan) return std::nullopt;
    return KeyEntry{entry.character, entry.scan};
}

// Alt with the digit row gives scans 0x78..0x83; Alt with any other key of
// the typewriter block gives its own scan code and no character.
std::uint8_t altScan(std::uint8_t scan) {
    return (scan >= 0x02 && scan <= 0x0D) ? static_cast<std::uint8_t>(scan - 0x02 + 0x78) : scan;
}

}  // namespace

std::optional<KeyEntry> biosEntry(std::uint8_t scan, std::uint8_t printed, Modifiers modifiers) {
    if (isModifier(scan)) return std::nullopt;
    for (const SpecialKey& key : specialKeys) {
        if (key.scan != scan) continue;
        if (modifiers.alt) return toEntry(key.alt);
        if (modifiers.ctrl) return toEntry(key.ctrl);
        return toEntry(modifiers.shift ? key.shift : key.plain);
    }
    if (modifiers.alt) return KeyEntry{0, altScan(scan)};
    if (modifiers.ctrl) {
        for (const CtrlKey& key : ctrlKeys) {
            if (key.scan == scan) return toEntry(key.entry);
        }
        return std::nullopt;
    }
    if (printed == 0) return std::nullopt;
    return KeyEntry{printed, scan};
}

}  // namespace platform
