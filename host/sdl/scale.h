#pragma once
// Scaling the display's picture into the window's box, nearest neighbour,
// row by row: each box row and column takes the picture's row and column at
// its centre, so a band of rows redrawn alone comes out exactly as it does in
// the whole picture.

#include <cstdint>
#include <span>

#include "host/sdl/letterbox.h"

namespace desktop {

// The picture's rows [firstRow, firstRow + pixels.size() / width): all of
// them, or a band kept apart.
struct Picture {
    std::span<const std::uint32_t> pixels;  // row by row, `width` to a row
    int width = 0;
    int height = 0;    // of the whole picture
    int firstRow = 0;  // the picture row `pixels` starts with
};

struct PixelTarget {
    std::uint32_t* pixels = nullptr;  // the window's pixels, 32 bits each
    int pitchPixels = 0;              // pixels from one row to the next
};

// The picture's row or column shown at position `at` of a box `boxLength` long.
constexpr int sourceIndex(int at, int boxLength, int pictureLength) {
    return static_cast<int>((2 * static_cast<long long>(at) + 1) * pictureLength /
                            (2 * static_cast<long long>(boxLength)));
}

// The box rows that show picture rows [pictureRows.begin, pictureRows.end).
RowRange boxRowsShowing(RowRange pictureRows, int boxHeight, int pictureHeight);

// Draws box rows [rows.begin, rows.end) of the scaled picture into the
// target; box rows whose picture row the picture does not hold are left as
// they are. The picture may lie in the target's own memory, rows of `width`
// from its start, when the box is at least as large as the picture each way:
// working from the last pixel back, each pixel is read before anything is
// written over it.
void scaleRows(const Picture& picture, PixelTarget target, const Box& box, RowRange rows);

}  // namespace desktop
