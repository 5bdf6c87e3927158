/*
 * Draws text from the bitmap font by painting each lit run of a glyph row as one magnified
 * rectangle, using the shared state's magnification, justification and colour. The style setters
 * need graphics started and leave the state unchanged when they refuse a value. The size queries
 * read the state without that check.
 */
#include "graphics/text.h"

#include "graphics/describe.h"
#include "graphics/glyph_runs.h"
#include "graphics/graphics_state.h"

namespace graphics {

namespace {

using detail::state;

constexpr int largestMagnification = 10;

// Each run of lit pixels in a glyph row becomes one m-pixel-high block.
void drawGlyph(int left, int top, std::uint8_t code, std::uint8_t shown) {
    const int m = state.magnification;
    forEachGlyphRun(code, [&](int row, int first, int last) {
        const int y = top + row * m;
        // A run from column first to last spans (last - first + 1) * m pixels: with m 2, row 2 and
        // columns 1 to 3 at left 0 and top 10, the rectangle is x 2 to 7, y 14 to 15.
        detail::paintRectangle(left + first * m, y, left + (last + 1) * m - 1, y + m - 1, shown);
    });
}

}  // namespace

// Font and direction are ignored, since each of their enums has only one value.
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

// The text is ignored: every text is one glyph high, even an empty one.
int textHeight(std::string_view) { return glyphSize * state.magnification; }

int textWidth(std::string_view text) { return static_cast<int>(text.size()) * glyphSize * state.magnification; }

void drawText(int x, int y, std::string_view text) {
    if (!detail::requireStarted()) return;
    const bool centred = state.justify == HorizontalJustify::centre;
    // The sink gets x as passed, whether left edge or centre, with the justification to tell
    // which.
    detail::describeText(x, y, state.magnification, state.justify, state.colour, text);
    // Centred text starts half its width to the left: two characters at magnification 1 give width
    // 16, so x 100 starts at 92.
    const int left = centred ? x - textWidth(text) / 2 : x;
    const std::uint8_t shown = detail::shownColour(state.colour);
    const int advance = glyphSize * state.magnification;
    for (std::size_t i = 0; i < text.size(); ++i)
        drawGlyph(left + static_cast<int>(i) * advance, y, static_cast<std::uint8_t>(text[i]), shown);
}

}  // namespace graphics
