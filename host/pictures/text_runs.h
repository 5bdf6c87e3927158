#pragma once
// Where a text operation lights pixels: each run of lit pixels in a glyph
// row, as the screen paints it, a rectangle m pixels high at magnification m.

#include <cstddef>
#include <cstdint>

#include "graphics/glyph_runs.h"
#include "graphics/operation_sink.h"

namespace pictures {

// Calls run(x, y, width, height) for each lit run of the text's glyphs, in
// screen pixels, glyph by glyph, rows top to bottom. A magnification below
// one lights nothing.
template <typename Run>
void forEachTextRun(const graphics::Text& text, Run run) {
    const int m = text.magnification;
    if (m < 1) return;
    const int advance = graphics::glyphSize * m;
    const int width = static_cast<int>(text.text.size()) * advance;
    const int left = text.justify == graphics::HorizontalJustify::centre ? text.x - width / 2 : text.x;
    const int top = text.y;
    for (std::size_t i = 0; i < text.text.size(); ++i) {
        const int glyphLeft = left + static_cast<int>(i) * advance;
        graphics::forEachGlyphRun(static_cast<std::uint8_t>(text.text[i]), [&](int row, int first, int last) {
            run(glyphLeft + first * m, top + row * m, (last + 1 - first) * m, m);
        });
    }
}

}  // namespace pictures
