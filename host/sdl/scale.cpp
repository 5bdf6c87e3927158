/*
 * Draws the window's box from the picture by the sharp bilinear taps of scale.h. boxRowsShowing
 * finds the box rows that a band of picture rows reaches, so a caller can redraw just those.
 * scaleRows works out every column's tap once, then for each box row mixes two pixels across
 * within the upper and lower picture rows and then mixes those two results down. Rows are walked
 * from the bottom and pixels from the right, so a picture lying in the target's own memory is read
 * before it is overwritten.
 */
#include "host/sdl/scale.h"

#include <vector>

namespace sdl {

namespace {

// `a` mixed with `b` by weight/256, each of the 0xRRGGBB colour's channels
// apart (red and blue together, then green).
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
    // Weight 0 gives `a` untouched; every other weight keeps only the 0xRRGGBB bits.
    if (weight == 0) return a;
    const auto to = static_cast<std::uint32_t>(weight);
    const std::uint32_t from = fullWeight - to;
    // Red and blue share one multiply: each channel times at most 256 stays within 16 bits, so
    // neither carries into the other. The mask after the shift drops each channel's fraction. For
    // 0x000000 and 0xFFFFFF at weight 128 the result is 0x7F7F7F.
    const std::uint32_t redBlue = ((a & 0xFF00FFu) * from + (b & 0xFF00FFu) * to) >> 8;
    const std::uint32_t green = ((a & 0x00FF00u) * from + (b & 0x00FF00u) * to) >> 8;
    return (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
}

}  // namespace

RowRange boxRowsShowing(RowRange pictureRows, int boxHeight, int pictureHeight) {
    // Taps grow with the box row, so the rows form one range.
    RowRange rows{boxHeight, boxHeight};
    for (int row = 0; row < boxHeight; ++row) {
        const Tap tap = sharpBilinearTap(row, boxHeight, pictureHeight);
        const bool shows = (tap.first >= pictureRows.begin && tap.first < pictureRows.end) ||
                           (tap.weight > 0 && tap.second >= pictureRows.begin && tap.second < pictureRows.end);
        if (shows && rows.begin == boxHeight) rows.begin = row;
        // Once a row's first tap lies past the band, no later row can show it, so the range ends
        // there.
        if (tap.first >= pictureRows.end) {
            rows.end = row;
            break;
        }
    }
    // If no row showed the band, `begin` is still boxHeight, so it is pulled down to `end` to give
    // an empty range.
    if (rows.begin > rows.end) rows.begin = rows.end;
    return rows;
}

void scaleRows(const Picture& picture, PixelTarget target, const Box& box, RowRange rows) {
    if (box.width <= 0 || box.height <= 0 || picture.width <= 0 || picture.height <= 0) return;
    // How many rows the band holds, `width` pixels to a row.
    const auto heldRows = static_cast<int>(picture.pixels.size() / static_cast<std::size_t>(picture.width));
    std::vector<Tap> columns(static_cast<std::size_t>(box.width));
    for (int x = 0; x < box.width; ++x) {
        columns[static_cast<std::size_t>(x)] = sharpBilinearTap(x, box.width, picture.width);
    }
    const Tap* column = columns.data();
    // Clamped to the box, so a range reaching outside it draws only the rows inside.
    const int first = rows.begin < 0 ? 0 : rows.begin;
    const int end = rows.end > box.height ? box.height : rows.end;
    const auto held = [&](int row) { return row - picture.firstRow >= 0 && row - picture.firstRow < heldRows; };
    const auto rowPixels = [&](int row) {
        return picture.pixels.data() + static_cast<std::ptrdiff_t>(row - picture.firstRow) * picture.width;
    };
    for (int y = end - 1; y >= first; --y) {
        const Tap tap = sharpBilinearTap(y, box.height, picture.height);
        // Any row needing a picture row outside the band is left as it was.
        if (!held(tap.first) || (tap.weight > 0 && !held(tap.second))) continue;
        const std::uint32_t* upper = rowPixels(tap.first);
        // At weight 0, `second` equals `first`, so `lower` is `upper` and is not read.
        const std::uint32_t* lower = rowPixels(tap.second);
        std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(box.y + y) * target.pitchPixels + box.x;
        for (int x = box.width - 1; x >= 0; --x) {
            const Tap across = column[x];
            const std::uint32_t top = mix(upper[across.first], upper[across.second], across.weight);
            out[x] = tap.weight == 0
                         ? top
                         : mix(top, mix(lower[across.first], lower[across.second], across.weight), tap.weight);
        }
    }
}

}  // namespace sdl
