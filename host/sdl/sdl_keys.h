#pragma once
// The desktop keyboard as the virtual PC sees it: each physical key becomes
// the PC key in its place (its set-1 scan code), and the character the user's
// keyboard layout prints on it travels with the press.

#include <SDL_events.h>
#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/keyboard.h"

namespace sdl {

struct ScanCodeRow {
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    std::uint8_t scan = 0;
};

// Every physical key the PC keyboard has, once each.
std::span<const ScanCodeRow> scanCodeTable();

// The set-1 scan code of the PC key in the key's place; 0 for keys the PC
// keyboard does not have.
std::uint8_t pcScanCode(SDL_Scancode key);

// The key that toggles full screen. It belongs to the host: neither its press
// nor its release reaches the virtual PC.
constexpr SDL_Scancode fullScreenKey = SDL_SCANCODE_F11;
// The key that saves a picture of the window (picture_key.h); the host's too.
constexpr SDL_Scancode pictureKey = SDL_SCANCODE_F12;
// The key that switches speech on and off (desktop_speech.h); the host's too.
constexpr SDL_Scancode speechKey = SDL_SCANCODE_PAUSE;

// The key event the virtual PC gets for an SDL key press, repeat or release.
// `text` is what the layout typed with the press (UTF-8, from the text input
// event that follows it; empty when none did). None for keys the PC does not
// have, for the host's own keys, and for the layout's third-level shift
// (AltGr), which picks characters and is no Alt key to the PC.
std::optional<platform::KeyEvent> keyEventFor(const SDL_KeyboardEvent& key, std::string_view text);

}  // namespace sdl
