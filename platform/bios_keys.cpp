// How the PC BIOS turns a key press into a queue entry (character, scan code).
// Keys that print a character take it from the keyboard layout; Ctrl and Alt
// combinations, and the keys without a character, follow the BIOS tables
// below, keyed by set-1 scan code.

#include <array>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"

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
    // key                  plain                         shift                         ctrl                        alt
    {scanCode::escape,      {27, scanCode::escape},       {27, scanCode::escape},       {27, scanCode::escape},     {0, scanCode::escape}},
    {scanCode::backspace,   {8, scanCode::backspace},     {8, scanCode::backspace},     {127, scanCode::backspace}, {0, scanCode::backspace}},
    {scanCode::tab,         {9, scanCode::tab},           {0, scanCode::tab},           {0, 0x94},                  {0, 0xA5}},
    {scanCode::enter,       {13, scanCode::enter},        {13, scanCode::enter},        {10, scanCode::enter},      {0, 0xA6}},
    {scanCode::space,       {32, scanCode::space},        {32, scanCode::space},        {32, scanCode::space},      {32, scanCode::space}},
    {scanCode::f1,          {0, scanCode::f1},            {0, 0x54},                    {0, 0x5E},                  {0, 0x68}},
    {scanCode::f2,          {0, scanCode::f2},            {0, 0x55},                    {0, 0x5F},                  {0, 0x69}},
    {scanCode::f3,          {0, scanCode::f3},            {0, 0x56},                    {0, 0x60},                  {0, 0x6A}},
    {scanCode::f4,          {0, scanCode::f4},            {0, 0x57},                    {0, 0x61},                  {0, 0x6B}},
    {scanCode::f5,          {0, scanCode::f5},            {0, 0x58},                    {0, 0x62},                  {0, 0x6C}},
    {scanCode::f6,          {0, scanCode::f6},            {0, 0x59},                    {0, 0x63},                  {0, 0x6D}},
    {scanCode::f7,          {0, scanCode::f7},            {0, 0x5A},                    {0, 0x64},                  {0, 0x6E}},
    {scanCode::f8,          {0, scanCode::f8},            {0, 0x5B},                    {0, 0x65},                  {0, 0x6F}},
    {scanCode::f9,          {0, scanCode::f9},            {0, 0x5C},                    {0, 0x66},                  {0, 0x70}},
    {scanCode::f10,         {0, scanCode::f10},           {0, 0x5D},                    {0, 0x67},                  {0, 0x71}},
    {scanCode::f11,         {0, 0x85},                    {0, 0x87},                    {0, 0x89},                  {0, 0x8B}},
    {scanCode::f12,         {0, 0x86},                    {0, 0x88},                    {0, 0x8A},                  {0, 0x8C}},
    {scanCode::home,        {0, scanCode::home},          {0, scanCode::home},          {0, 0x77},                  {0, 0x97}},
    {scanCode::up,          {0, scanCode::up},            {0, scanCode::up},            {0, 0x8D},                  {0, 0x98}},
    {scanCode::pageUp,      {0, scanCode::pageUp},        {0, scanCode::pageUp},        {0, 0x84},                  {0, 0x99}},
    {scanCode::left,        {0, scanCode::left},          {0, scanCode::left},          {0, 0x73},                  {0, 0x9B}},
    {scanCode::right,       {0, scanCode::right},         {0, scanCode::right},         {0, 0x74},                  {0, 0x9D}},
    {scanCode::end,         {0, scanCode::end},           {0, scanCode::end},           {0, 0x75},                  {0, 0x9F}},
    {scanCode::down,        {0, scanCode::down},          {0, scanCode::down},          {0, 0x91},                  {0, 0xA0}},
    {scanCode::pageDown,    {0, scanCode::pageDown},      {0, scanCode::pageDown},      {0, 0x76},                  {0, 0xA1}},
    {scanCode::insert,      {0, scanCode::insert},        {0, scanCode::insert},        {0, 0x92},                  {0, 0xA2}},
    {scanCode::del,         {0, scanCode::del},           {0, scanCode::del},           {0, 0x93},                  {0, 0xA3}},
    {scanCode::keypadStar,  {'*', scanCode::keypadStar},  {'*', scanCode::keypadStar},  {0, 0x96},                  none},
    {scanCode::keypadMinus, {'-', scanCode::keypadMinus}, {'-', scanCode::keypadMinus}, {0, 0x8E},                  {0, scanCode::keypadMinus}},
    {scanCode::keypadPlus,  {'+', scanCode::keypadPlus},  {'+', scanCode::keypadPlus},  {0, 0x90},                  {0, scanCode::keypadPlus}},
}};

// Ctrl with a key of the typewriter block: letters give 1..26; a few
// punctuation keys give the remaining control codes; Ctrl+2 and Ctrl+6 follow
// the BIOS (no character for 2, RS for 6). Others give nothing.
struct CtrlKey {
    std::uint8_t scan;
    std::uint8_t character;  // the entry is (character, scan)
};
constexpr std::array<CtrlKey, 33> ctrlKeys{{
    {scanCode::q, 17}, {scanCode::w, 23}, {scanCode::e, 5},  {scanCode::r, 18}, {scanCode::t, 20}, {scanCode::y, 25},
    {scanCode::u, 21}, {scanCode::i, 9},  {scanCode::o, 15}, {scanCode::p, 16}, {scanCode::a, 1},  {scanCode::s, 19},
    {scanCode::d, 4},  {scanCode::f, 6},  {scanCode::g, 7},  {scanCode::h, 8},  {scanCode::j, 10}, {scanCode::k, 11},
    {scanCode::l, 12}, {scanCode::z, 26}, {scanCode::x, 24}, {scanCode::c, 3},  {scanCode::v, 22}, {scanCode::b, 2},
    {scanCode::n, 14}, {scanCode::m, 13},
    {scanCode::digit2, 0}, {scanCode::digit6, 30}, {scanCode::minus, 31},
    {scanCode::leftBracket, 27}, {scanCode::rightBracket, 29}, {scanCode::backslash, 28}, {scanCode::international, 28},
}};
// clang-format on

bool isModifier(std::uint8_t scan) {
    return scan == scanCode::leftShift || scan == scanCode::rightShift || scan == scanCode::ctrl ||
           scan == scanCode::alt || scan == scanCode::capsLock || scan == scanCode::numLock ||
           scan == scanCode::scrollLock;
}

std::optional<KeyEntry> toEntry(Entry entry) {
    if (entry.character == none.character && entry.scan == none.scan) return std::nullopt;
    return KeyEntry{entry.character, entry.scan};
}

// Alt with the digit row (1 to =) gives scans 0x78..0x83; Alt with any other
// key of the typewriter block gives its own scan code and no character.
constexpr std::uint8_t altDigitRowScan = 0x78;
std::uint8_t altScan(std::uint8_t scan) {
    return (scan >= scanCode::digit1 && scan <= scanCode::equals)
               ? static_cast<std::uint8_t>(scan - scanCode::digit1 + altDigitRowScan)
               : scan;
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
            if (key.scan == scan) return KeyEntry{key.character, key.scan};
        }
        return std::nullopt;
    }
    if (printed == 0) return std::nullopt;
    return KeyEntry{printed, scan};
}

}  // namespace platform
