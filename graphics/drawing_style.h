#pragma once
// The drawing colour, background colour, line style and fill style in force.
// Colours are the 16 standard PC colour numbers; colour 0 always shows as
// the background colour.

#include <cstdint>

namespace graphics {

// Lines, outlines and text are drawn in this colour (taken modulo 16).
void setColour(int colour);
int colour();

// The background colour shows at once wherever the screen is background:
// every pixel in the old background colour takes the new one.
void setBackgroundColour(int colour);
int backgroundColour();

// Lines are always one pixel wide.
enum class LineStyle : std::uint8_t { solid };
void setLineStyle(LineStyle style);

// Filled bars use this: solid in a colour, or empty (the background colour).
enum class FillPattern : std::uint8_t { empty, solid };
struct FillStyle {
    FillPattern pattern = FillPattern::solid;
    int colour = 15;
};
void setFillStyle(FillPattern pattern, int colour);
FillStyle fillStyle();

}  // namespace graphics
