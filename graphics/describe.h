#pragma once
// Inside the graphics layer: each drawing operation described to the
// registered operation sink (operation_sink.h), in screen coordinates. The
// functions take the viewport coordinates their operation was given and do
// nothing at all when no sink is registered. Not for use outside graphics/.

#include <span>
#include <string_view>

#include "graphics/operation_sink.h"

namespace graphics::detail {

void describeInit();
// A line, rectangle or bar (Shape) from corner to corner.
template <typename Shape>
void describeCorners(int x1, int y1, int x2, int y2, int colour);
void describePoly(int colour, std::span<const Point> points);
void describeCircle(int centreX, int centreY, int radius, int colour);
void describeText(int x, int y, int magnification, HorizontalJustify justify, int colour, std::string_view text);

}  // namespace graphics::detail
