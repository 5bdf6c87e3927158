#pragma once
// Text on the graphics screen: the 8x8 bitmap font of the PC character set
// (code page 437), horizontal, magnified 1 to 10 times (each font pixel an
// m x m block), placed by its left edge or centre and by its top, and
// transparent: only the glyphs' set pixels are painted, in the drawing colour.

#include <cstdint>
#include <string_view>

namespace graphics {

enum class Font : std::uint8_t { bitmap8x8 };
enum class TextDirection : std::uint8_t { horizontal };
enum class HorizontalJustify : std::uint8_t { left, centre };
enum class VerticalJustify : std::uint8_t { top };

// A magnification outside 1..10 is refused (invalidFontSize) and the style
// stays as it was.
void setTextStyle(Font font, TextDirection direction, int magnification);
int textMagnification();
void setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);

// Pixel sizes of a text in the current style: 8 x magnification per
// character across, 8 x magnification high.
int textHeight(std::string_view text);
int textWidth(std::string_view text);

// x is the text's left edge or its centre (the left edge is then
// x - textWidth / 2), y its top; viewport coordinates.
void drawText(int x, int y, std::string_view text);

}  // namespace graphics
