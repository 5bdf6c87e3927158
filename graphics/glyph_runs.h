#pragma once
// The lit pixels of a glyph of the 8x8 font (code page 437) as runs along
// its rows: text is drawn a run at a time, each one block of magnification
// pixels high, on the screen and in vector pictures alike.

#include <cstddef>
#include <cstdint>

#include "platform/standard_glyphs.h"

namespace graphics {

constexpr int glyphSize = 8;

// Calls run(row, first, last) for each run of lit pixels, columns first to
// last of the row, rows top to bottom.
template <typename Run>
void forEachGlyphRun(std::uint8_t code, Run run) {
    for (int row = 0; row < glyphSize; ++row) {
        const unsigned bits = platform::standardGlyphs8[static_cast<std::size_t>(code) * glyphSize + row];
        for (int column = 0; column < glyphSize;) {
            if ((bits & (0x80u >> column)) == 0) {
                ++column;
                continue;
            }
            int end = column;
            while (end + 1 < glyphSize && (bits & (0x80u >> (end + 1))) != 0) ++end;
            run(row, column, end);
            column = end + 1;
        }
    }
}

}  // namespace graphics
