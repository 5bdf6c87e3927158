#pragma once
// The keyboard the headless host types on: a US keyboard, its key names, and
// which key (with or without Shift) types each printable character.

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/headless/key_script.h"

namespace headless {

// A key and whether Shift must be held to type a character with it.
struct TypedKey {
    std::uint8_t scan = 0;
    bool shift = false;
};

// The key that types a printable ASCII character on a US keyboard.
std::optional<TypedKey> keyForCharacter(char c);

// The character a US keyboard prints for the key, with or without Shift;
// 0 for keys that print nothing.
std::uint8_t printedCharacter(std::uint8_t scan, bool shift);

// The scan code of a named key (Up, Down, Left, Right, PgUp, PgDn, Home,
// End, Ins, Del, Enter, Esc, Tab, Backspace, Space, F1 ... F10, Dead),
// matched without regard to case.
std::optional<std::uint8_t> namedKey(std::string_view name);

// Types a key-script stroke on the virtual PC's keyboard as a US keyboard
// does: the modifiers pressed, the key pressed and let go, the modifiers let
// go.
void deliverStroke(const KeyStroke& stroke);

}  // namespace headless
