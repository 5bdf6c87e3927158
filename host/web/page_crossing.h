#pragma once
// What the page's scripts and the C++ side of the web host agree on: the
// states of the program the canvas shows, the flags of a key event, the kinds
// of pointer event and the record a pointer event crosses in. The site's
// build reads this header (shared_with_cpp.mjs) and gives the page's scripts
// the same names with the same values: each enum keeps its values written
// out, and the record's fields are std::int32_t or double.

#include <cstdint>

namespace web {

// Where the program is, shown on the canvas for the page and for tools.
enum class ProgramState : std::int32_t { running = 0, waiting = 1, ended = 2 };

// Flags of a key event taken from the page's queue. `typedCharacter`: a
// character typed on the on-screen keyboard, in `key`, with no physical key.
enum KeyFlag : std::int32_t { ctrlHeld = 1, altHeld = 2, altGraphHeld = 4, keyReleased = 8, typedCharacter = 16 };

// What happened on the canvas.
enum class PointerKind : std::int32_t { leftPress = 0, rightPress = 1, wheel = 2 };

// A press or a wheel turn on the canvas, as the page writes it into the
// program's memory, field by field by their names.
struct PagePointerRecord {
    std::int32_t kind = 0;       // a PointerKind
    std::int32_t wheelUnit = 0;  // a WheelUnit (canvas_pointer.h)
    double timeMs = 0;           // on the page's steady clock
    double x = 0;                // CSS pixels from the top left corner of the canvas's box
    double y = 0;
    double boxWidth = 0;  // the canvas's box in CSS pixels
    double boxHeight = 0;
    std::int32_t pictureWidth = 0;  // the picture the canvas showed
    std::int32_t pictureHeight = 0;
    double wheelDelta = 0;  // in wheelUnit
};

}  // namespace web
