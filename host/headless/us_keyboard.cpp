#include "host/headless/us_keyboard.h"

#include <strings.h>

#include <array>
#include <string>

namespace headless {

namespace {

// The typewriter block of a US keyboard by set-1 scan code: the character
// each key prints alone and with Shift.
struct PrintingKey {
    std::uint8_t scan;
    char plain;
    char shifted;
};

// clang-format off
constexpr std::array<PrintingKey, 48> printingKeys{{
    {0x02, '1', '!'}, {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'}, {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'},
    {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'}, {0x13, 'r', 'R'}, {0x14, 't', 'T'},
    {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'}, {0x18, 'o', 'O'}, {0x19, 'p', 'P'},
    {0x1A, '[', '{'}, {0x1B, ']', '}'},
    {0x1E, 'a', 'A'}, {0x1F, 's', 'S'}, {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'},
    {0x23, 'h', 'H'}, {0x24, 'j', 'J'}, {0x25, 'k', 'K'}, {0x26, 'l', 'L'},
    {0x27, ';', ':'}, {0x28, '\'', '"'}, {0x29, '`', '~'}, {0x2B, '\\', '|'},
    {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'}, {0x2F, 'v', 'V'}, {0x30, 'b', 'B'},
    {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'}, {0x34, '.', '>'}, {0x35, '/', '?'},
    {0x39, ' ', ' '},
}};

struct NamedKey {
    const char* name;
    std::uint8_t scan;
};

constexpr std::array<NamedKey, 26> namedKeys{{
    {"Up", 0x48},   {"Down", 0x50}, {"Left", 0x4B},  {"Right", 0x4D},     {"PgUp", 0x49},  {"PgDn", 0x51},
    {"Home", 0x47}, {"End", 0x4F},  {"Ins", 0x52},   {"Del", 0x53},       {"Enter", 0x1C}, {"Esc", 0x01},
    {"Tab", 0x0F},  {"Backspace", 0x0E}, {"Space", 0x39},
    {"F1", 0x3B},   {"F2", 0x3C},   {"F3", 0x3D},    {"F4", 0x3E},        {"F5", 0x3F},    {"F6", 0x40},
    {"F7", 0x41},   {"F8", 0x42},   {"F9", 0x43},    {"F10", 0x44},
    {"Dead", 0x0D},  // the key right of the minus key ("=" on a US keyboard)
}};
// clang-format on

}  // namespace

std::optional<TypedKey> keyForCharacter(char c) {
    for (const PrintingKey& key : printingKeys) {
        if (key.plain == c) return TypedKey{key.scan, false};
        if (key.shifted == c) return TypedKey{key.scan, true};
    }
    return std::nullopt;
}

std::uint8_t printedCharacter(std::uint8_t scan, bool shift) {
    for (const PrintingKey& key : printingKeys) {
        if (key.scan == scan) return static_cast<std::uint8_t>(shift ? key.shifted : key.plain);
    }
    return 0;
}

std::optional<std::uint8_t> namedKey(std::string_view name) {
    for (const NamedKey& key : namedKeys) {
        if (name.size() == std::char_traits<char>::length(key.name) &&
            strncasecmp(name.data(), key.name, name.size()) == 0) {
            return key.scan;
        }
    }
    return std::nullopt;
}

}  // namespace headless
