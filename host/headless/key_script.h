#pragma once
// The key script of the headless host: what a person at the keyboard does,
// one step each time the program waits for a key.
//
//   Enter Esc Up F7 Dead   named keys
//   a Z 7 ,                a printable character, typed as on a US keyboard
//   "caf"                  a quoted text: one step per character
//   Ctrl+N Alt+X LShift+1  modifiers held while the key is pressed (combinable)
//   [ Down Down Enter ]    the keys inside go into the queue at once
//   snap                   write a snapshot
//   close                  ask the window to close

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

// One key press with the modifiers held around it.
struct KeyStroke {
    std::uint8_t scan = 0;
    bool leftShift = false;
    bool rightShift = false;
    bool ctrl = false;
    bool alt = false;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

struct ScriptStep {
    enum class Kind : std::uint8_t { keys, snap, close };
    Kind kind = Kind::keys;
    std::vector<KeyStroke> strokes;  // for keys: pressed one after the other, at once
    friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct KeyScript {
    std::vector<ScriptStep> steps;
    std::string error;  // empty when the script was understood
};

KeyScript parseKeyScript(std::string_view text);

}  // namespace headless
