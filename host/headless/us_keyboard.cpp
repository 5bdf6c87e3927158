/*
 * Maps between printable characters, US-layout scan codes and key names, and types key-script
 * strokes onto the virtual keyboard. keyForCharacter and printedCharacter both search the one
 * printingKeys table by linear search, one from character to key and the other from key to
 * character. deliverStroke uses printedCharacter to attach the typed character to the key press.
 */
#include "host/headless/us_keyboard.h"

#include <strings.h>

#include <array>
#include <string>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"

namespace headless {

namespace {

namespace scanCode = platform::scanCode;

// The typewriter block of a US keyboard by set-1 scan code: the character
// each key prints alone and with Shift.
struct PrintingKey {
    std::uint8_t scan;
    char plain;
    char shifted;
};

// clang-format off
constexpr std::array<PrintingKey, 48> printingKeys{{
    {scanCode::digit1,       '1', '!'},  {scanCode::digit2,       '2', '@'},  {scanCode::digit3,       '3', '#'},  {scanCode::digit4,       '4', '$'},
    {scanCode::digit5,       '5', '%'},  {scanCode::digit6,       '6', '^'},  {scanCode::digit7,       '7', '&'},  {scanCode::digit8,       '8', '*'},
    {scanCode::digit9,       '9', '('},  {scanCode::digit0,       '0', ')'},  {scanCode::minus,        '-', '_'},  {scanCode::equals,       '=', '+'},
    {scanCode::q,            'q', 'Q'},  {scanCode::w,            'w', 'W'},  {scanCode::e,            'e', 'E'},  {scanCode::r,            'r', 'R'},
    {scanCode::t,            't', 'T'},  {scanCode::y,            'y', 'Y'},  {scanCode::u,            'u', 'U'},  {scanCode::i,            'i', 'I'},
    {scanCode::o,            'o', 'O'},  {scanCode::p,            'p', 'P'},  {scanCode::leftBracket,  '[', '{'},  {scanCode::rightBracket, ']', '}'},
    {scanCode::a,            'a', 'A'},  {scanCode::s,            's', 'S'},  {scanCode::d,            'd', 'D'},  {scanCode::f,            'f', 'F'},
    {scanCode::g,            'g', 'G'},  {scanCode::h,            'h', 'H'},  {scanCode::j,            'j', 'J'},  {scanCode::k,            'k', 'K'},
    {scanCode::l,            'l', 'L'},  {scanCode::semicolon,    ';', ':'},  {scanCode::apostrophe,   '\'', '"'}, {scanCode::backquote,    '`', '~'},
    {scanCode::backslash,    '\\', '|'}, {scanCode::z,            'z', 'Z'},  {scanCode::x,            'x', 'X'},  {scanCode::c,            'c', 'C'},
    {scanCode::v,            'v', 'V'},  {scanCode::b,            'b', 'B'},  {scanCode::n,            'n', 'N'},  {scanCode::m,            'm', 'M'},
    {scanCode::comma,        ',', '<'},  {scanCode::period,       '.', '>'},  {scanCode::slash,        '/', '?'},  {scanCode::space,        ' ', ' '},
}};

// A key-script name and the scan code it stands for.
struct NamedKey {
    const char* name;
    std::uint8_t scan;
};

// Space also appears in printingKeys. Here it is reachable by name, while there it supplies the
// character ' '.
constexpr std::array<NamedKey, 26> namedKeys{{
    {"Up", scanCode::up},              {"Down", scanCode::down},          {"Left", scanCode::left},
    {"Right", scanCode::right},        {"PgUp", scanCode::pageUp},        {"PgDn", scanCode::pageDown},
    {"Home", scanCode::home},          {"End", scanCode::end},            {"Ins", scanCode::insert},
    {"Del", scanCode::del},            {"Enter", scanCode::enter},        {"Esc", scanCode::escape},
    {"Tab", scanCode::tab},            {"Backspace", scanCode::backspace}, {"Space", scanCode::space},
    {"F1", scanCode::f1},              {"F2", scanCode::f2},              {"F3", scanCode::f3},
    {"F4", scanCode::f4},              {"F5", scanCode::f5},              {"F6", scanCode::f6},
    {"F7", scanCode::f7},              {"F8", scanCode::f8},              {"F9", scanCode::f9},
    {"F10", scanCode::f10},            {"Dead", scanCode::equals},  // the key right of the minus key
}};
// clang-format on

}  // namespace

std::optional<TypedKey> keyForCharacter(char c) {
    for (const PrintingKey& key : printingKeys) {
        // Each entry's plain character is checked before its shifted one. Space has ' ' in both,
        // so ' ' is typed without Shift. A character missing from the table, such as a tab, gives
        // no key.
        if (key.plain == c) return TypedKey{key.scan, false};
        if (key.shifted == c) return TypedKey{key.scan, true};
    }
    return std::nullopt;
}

// Keys missing from printingKeys, such as Enter or F1, give 0. For example, the q key with Shift
// gives 'Q'.
std::uint8_t printedCharacter(std::uint8_t scan, bool shift) {
    for (const PrintingKey& key : printingKeys) {
        if (key.scan == scan) return static_cast<std::uint8_t>(shift ? key.shifted : key.plain);
    }
    return 0;
}

void deliverStroke(const KeyStroke& stroke) {
    struct Modifier {
        bool held;
        std::uint8_t scan;
    };
    // Modifiers are pressed in the order left Shift, right Shift, Ctrl, Alt, and released below in
    // that same order.
    const Modifier modifiers[] = {{stroke.leftShift, scanCode::leftShift},
                                  {stroke.rightShift, scanCode::rightShift},
                                  {stroke.ctrl, scanCode::ctrl},
                                  {stroke.alt, scanCode::alt}};
    for (const Modifier& modifier : modifiers) {
        // A press or release of a modifier carries no character. The third field marks a release.
        if (modifier.held) platform::deliverKey({modifier.scan, 0, false});
    }
    const bool shift = stroke.leftShift || stroke.rightShift;
    // Only Shift changes the character sent with the press; Ctrl and Alt leave it as printed.
    platform::deliverKey({stroke.scan, printedCharacter(stroke.scan, shift), false});
    platform::deliverKey({stroke.scan, 0, true});
    for (const Modifier& modifier : modifiers) {
        if (modifier.held) platform::deliverKey({modifier.scan, 0, true});
    }
}

std::optional<std::uint8_t> namedKey(std::string_view name) {
    for (const NamedKey& key : namedKeys) {
        // The length check is needed because strncasecmp compares only name.size() characters.
        // Without it, "F1" would also match the prefix of "F10".
        if (name.size() == std::char_traits<char>::length(key.name) &&
            strncasecmp(name.data(), key.name, name.size()) == 0) {
            return key.scan;
        }
    }
    return std::nullopt;
}

}  // namespace headless
