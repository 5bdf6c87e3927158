#pragma once
// The browser's keyboard as the virtual PC sees it: each physical key (the
// `code` of a DOM keyboard event) becomes the PC key in its place (its set-1
// scan code), and the character the user's layout printed on it (the event's
// `key`) travels with the press.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/keyboard.h"

namespace web {

struct ScanCodeRow {
    std::string_view code;  // KeyboardEvent.code
    std::uint8_t scan = 0;
};

// Every physical key the PC keyboard has, once each.
std::span<const ScanCodeRow> scanCodeTable();

// The set-1 scan code of the PC key in the key's place; 0 for keys the PC
// keyboard does not have.
std::uint8_t pcScanCode(std::string_view code);

// The key that toggles full screen. It belongs to the page: neither its press
// nor its release reaches the virtual PC.
constexpr std::string_view fullScreenKey = "F11";

// A DOM keydown or keyup event, as far as the PC is concerned.
struct DomKeyEvent {
    std::string_view code;  // the physical key
    std::string_view key;   // what the layout printed (UTF-8), or the key's name
    bool ctrl = false;
    bool alt = false;
    bool altGraph = false;  // the layout's third-level shift is held
    bool release = false;
};

// The key event the virtual PC gets for a DOM key event. None for keys the
// PC does not have, for the page's own key, and for the layout's third-level
// shift (AltGr), which picks characters and is no Alt key to the PC.
std::optional<platform::KeyEvent> keyEventFor(const DomKeyEvent& event);

// The key press the virtual PC gets for a character typed without a physical
// key (on a touch screen's keyboard): the character alone, with no scan code,
// as the BIOS queues a character entered on the keypad with Alt. None for a
// control character, a character the glyph set in force cannot show, or more
// than one character.
std::optional<platform::KeyEvent> typedKeyEvent(std::string_view character);

}  // namespace web
