#pragma once
// Scaling the display's picture into the window's box, "sharp bilinear",
// row by row: each picture pixel is first enlarged by the largest whole
// multiple that fits the box, and only the fraction that remains is filtered
// linearly. So every picture row and column covers whole box rows and
// columns alike, and only the box pixels on an edge between two enlarged
// pixels mix their colours: no row is doubled where its neighbour is not, and
// edges stay sharp. At a whole multiple nothing is mixed at all.

#include <cstdint>
#include <span>

#include "host/sdl/letterbox.h"

namespace sdl {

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

// What one box row (or column) shows: picture row `first`, mixed with row
// `second` by `weight` 256ths where it lies on an edge; weight 0 shows
// `first` alone, and `second` is then `first`.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
    friend bool operator==(const Tap&, const Tap&) = default;
};

constexpr int fullWeight = 256;

// The tap of position `at` of a box `boxLength` long, showing a picture
// `pictureLength` long.
constexpr Tap sharpBilinearTap(int at, int boxLength, int pictureLength) {
    const long long box = boxLength;
    const long long picture = pictureLength;
    const long long multiple = box >= picture ? box / picture : 1;
    const long long enlarged = picture * multiple;
    // The box pixel's centre in the enlarged picture, in 256ths of a pixel,
    // less half a pixel: the enlarged pixel it starts in and how far on.
    const long long position = (2 * at + 1) * enlarged * (fullWeight / 2) / box - fullWeight / 2;
    if (position <= 0) return {0, 0, 0};
    long long near = position / fullWeight;
    long long far = near + 1;
    if (far >= enlarged) far = enlarged - 1;
    if (near >= enlarged) near = enlarged - 1;
    const auto first = static_cast<int>(near / multiple);
    const auto second = static_cast<int>(far / multiple);
    const auto weight = static_cast<int>(position % fullWeight);
    if (first == second || weight == 0) return {first, first, 0};
    return {first, second, weight};
}

// The box rows whose taps take a row of picture rows [begin, end).
RowRange boxRowsShowing(RowRange pictureRows, int boxHeight, int pictureHeight);

// The picture rows that the box rows showing `rows` also mix in: one more on
// each side, within the picture.
constexpr RowRange withNeighbours(RowRange rows, int pictureHeight) {
    if (rows.empty()) return rows;
    return {rows.begin > 0 ? rows.begin - 1 : 0, rows.end < pictureHeight ? rows.end + 1 : pictureHeight};
}

// Draws box rows [rows.begin, rows.end) of the scaled picture into the
// target; box rows that need a picture row the picture does not hold are left
// as they are. The picture may lie in the target's own memory, rows of
// `width` from its start, when the box is at least as large as the picture
// each way: working from the last pixel back, each pixel is read before
// anything is written over it (a box pixel mixes in no picture row or column
// beyond its own position).
void scaleRows(const Picture& picture, PixelTarget target, const Box& box, RowRange rows);

}  // namespace sdl
