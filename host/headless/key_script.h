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
//   click X Y              a left click at column X 1..80, row Y 1..25 of a
//   dblclick X Y           text screen, or at pixel X 0..639, Y 0..479 of the
//   rclick X Y             graphics screen (a double click, a right click)
//   wheel up  wheel down   a turn of the wheel where the last click was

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

// One action of the pointing device, with the position as the script gives it.
struct PointerStroke {
    enum class Kind : std::uint8_t { click, doubleClick, rightClick, wheelUp, wheelDown };
    Kind kind = Kind::click;
    int x = 0;  // for the clicks; a wheel turns where the last click was
    int y = 0;
    friend bool operator==(const PointerStroke&, const PointerStroke&) = default;
};

// The largest position a script may name: the graphics screen's last pixel.
constexpr int scriptPointerMaxX = 639;
constexpr int scriptPointerMaxY = 479;

struct ScriptStep {
    enum class Kind : std::uint8_t { keys, snap, close, pointer };
    Kind kind = Kind::keys;
    std::vector<KeyStroke> strokes;  // for keys: pressed one after the other, at once
    PointerStroke pointer{};         // for pointer
    friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct KeyScript {
    std::vector<ScriptStep> steps;
    std::string error;  // empty when the script was understood
    // Where the mistake is: line and column, counted from 1 (a column per
    // character); 0 when there is none.
    int errorLine = 0;
    int errorColumn = 0;
};

KeyScript parseKeyScript(std::string_view text);

// Whether the script takes a snapshot anywhere.
bool snaps(const KeyScript& script);

}  // namespace headless
