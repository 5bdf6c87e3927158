#pragma once
// The lit pixels of a glyph of the 8x8 font (font_letters.h) as runs along
// its rows: text is drawn a run at a time, each one block of magnification
// pixels high, on the screen and in vector pictures alike.

#include <cstddef>
#include <cstdint>

#include "graphics/font_letters.h"

namespace graphics {

constexpr int glyphSize = 8;

// Calls run(row, first, last) for each run of lit pixels, columns first to
// last of the row, rows top to bottom.
template <typename Run>
void forEachGlyphRun(std::uint8_t code, Run run) {
    const std::uint8_t* rows = glyphRows(code);
    for (int row = 0; row < glyphSize; ++row) {
        const unsigned bits = rows[row];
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
