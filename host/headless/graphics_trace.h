#pragma once
// The lines of the graphics trace, one per drawing operation, in screen
// coordinates: "init", "line|rect|bar X1 Y1 X2 Y2 COLOUR",
// "poly COLOUR COUNT X Y X Y ...", "circle X Y RADIUS COLOUR" and
// "text X Y MAGNIFICATION l|c COLOUR QUOTED".

#include <string>
#include <string_view>

#include "graphics/operation_sink.h"

namespace headless {

std::string traceLine(const graphics::Operation& operation);

// The quoted form of a text in the trace: \" \\ and \xHH for bytes outside
// printable ASCII.
std::string quoteTraceText(std::string_view text);

}  // namespace headless
