/*
 * Builds graphics::Operation values for tests, each shaped the way its trace line reads. Every
 * helper but init goes through corners, which sets the kind, four numbers and a colour. circle,
 * poly and text reuse those four numbers for their own values, padding unused ones with 0, then
 * fill in their points, or their justification and bytes. init returns a default-constructed
 * Operation untouched.
 */
#pragma once
// Typed drawing operations written as briefly as their trace lines, for the
// tests of what takes them (the trace, the recording, the SVG).

#include <initializer_list>
#include <string>
#include <string_view>

#include "graphics/operation_sink.h"

namespace testing_support::operations {

using graphics::Operation;
using Kind = Operation::Kind;

// Sets only kind, numbers and colour, so each caller adds its own extra fields after this call.
inline Operation corners(Kind kind, int x1, int y1, int x2, int y2, int colour) {
    Operation operation;
    operation.kind = kind;
    operation.numbers = {x1, y1, x2, y2};
    operation.colour = colour;
    return operation;
}

inline Operation init() { return Operation{}; }
inline Operation line(int x1, int y1, int x2, int y2, int colour) {
    return corners(Kind::line, x1, y1, x2, y2, colour);
}
inline Operation rect(int x1, int y1, int x2, int y2, int colour) {
    return corners(Kind::rect, x1, y1, x2, y2, colour);
}
inline Operation bar(int x1, int y1, int x2, int y2, int colour) { return corners(Kind::bar, x1, y1, x2, y2, colour); }
// The radius takes the third number and the fourth stays 0, so circle(10, 20, 5, 4) carries
// numbers {10, 20, 5, 0}.
inline Operation circle(int x, int y, int radius, int colour) { return corners(Kind::circle, x, y, radius, 0, colour); }

inline Operation poly(int colour, std::initializer_list<graphics::Point> points) {
    // The numbers stay {0, 0, 0, 0}; the vertices go in points.
    Operation operation = corners(Kind::poly, 0, 0, 0, 0, colour);
    operation.points = points;
    return operation;
}

inline Operation text(int x, int y, int magnification, graphics::HorizontalJustify justify, int colour,
                      std::string_view bytes) {
    // The magnification sits where a rectangle's second x would, and the fourth number is 0.
    Operation operation = corners(Kind::text, x, y, magnification, 0, colour);
    operation.justify = justify;
    operation.text = bytes;
    return operation;
}
inline Operation leftText(int x, int y, int magnification, int colour, std::string_view bytes) {
    return text(x, y, magnification, graphics::HorizontalJustify::left, colour, bytes);
}
inline Operation centredText(int x, int y, int magnification, int colour, std::string_view bytes) {
    return text(x, y, magnification, graphics::HorizontalJustify::centre, colour, bytes);
}

}  // namespace testing_support::operations
