#include "graphics/text.h"

#include "graphics/graphics_state.h"
#include "graphics/graphics_trace.h"
#include "platform/standard_glyphs.h"

namespace graphics {

namespace {

using detail::state;

constexpr int glyphSize = 8;
constexpr int largestMagnification = 10;

// Each run of lit pixels in a glyph row becomes one m-pixel-high block.
void drawGlyph(int left, int top, std::uint8_t code, std::uint8_t shown) {
    const int m = state.magnification;
    for (int row = 0; row < glyphSize; ++row) {
        const unsigned bits = platform::standardGlyphs8[static_cast<std::size_t>(code) * glyphSize + row];
        const int y = top + row * m;
        for (int column = 0; column < glyphSize;) {
            if ((bits & (0x80u >> column)) == 0) {
                ++column;
                continue;
            }
            int end = column;
            while (end + 1 < glyphSize && (bits & (0x80u >> (end + 1))) != 0) ++end;
            detail::paintRectangle(left + column * m, y, left + (end + 1) * m - 1, y + m - 1, shown);
            column = end + 1;
        }
    }
}

}  // namespace

void setTextStyle(Font, TextDirection, int magnification) {
    if (!detail::requireStarted()) return;
    if (magnification < 1 || magnification > largestMagnification) {
        detail::recordError(GraphicsError::invalidFontSize);
        return;
    }
    state.magnification = magnification;
}

int textMagnification() { return state.magnification; }

void setTextJustify(HorizontalJustify horizontal, VerticalJustify) {
    if (!detail::requireStarted()) return;
    state.justify = horizontal;
}

int textHeight(std::string_view) { return glyphSize * state.magnification; }

int textWidth(std::string_view text) { return static_cast<int>(text.size()) * glyphSize * state.magnification; }

void drawText(int x, int y, std::string_view text) {
    if (!detail::requireStarted()) return;
    const bool centred = state.justify == HorizontalJustify::centre;
    traceText(detail::screenX(x), detail::screenY(y), state.magnification, state.justify, state.colour, text);
    const int left = centred ? x - textWidth(text) / 2 : x;
    const std::uint8_t shown = detail::shownColour(state.colour);
    const int advance = glyphSize * state.magnification;
    for (std::size_t i = 0; i < text.size(); ++i)
        drawGlyph(left + static_cast<int>(i) * advance, y, static_cast<std::uint8_t>(text[i]), shown);
}

}  // namespace graphics
