#pragma once
// A readable record of graphics operations for the host's trace, one line per
// operation, in absolute screen coordinates (viewport origin added, before
// clipping).

#include <span>
#include <string>
#include <string_view>

#include "graphics/shapes.h"
#include "graphics/text.h"

namespace graphics {

// Whether the host keeps a trace (platform::Host::traceGraphics).
bool tracingGraphics();

void traceInit();
void traceLine(int x1, int y1, int x2, int y2, int colour);
void traceRect(int x1, int y1, int x2, int y2, int colour);
void traceBar(int x1, int y1, int x2, int y2, int fillColour);
void tracePoly(int colour, std::span<const Point> points);
void traceCircle(int x, int y, int radius, int colour);
void traceText(int x, int y, int magnification, HorizontalJustify justify, int colour, std::string_view text);

// The quoted form of a text in the trace: \" \\ and \xHH for bytes outside
// printable ASCII.
std::string quoteTraceText(std::string_view text);

}  // namespace graphics
