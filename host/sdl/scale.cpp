#include "host/sdl/scale.h"

#include <vector>

namespace desktop {

RowRange boxRowsShowing(RowRange pictureRows, int boxHeight, int pictureHeight) {
    // sourceIndex grows with the box row, so the rows form one range.
    RowRange rows{boxHeight, boxHeight};
    for (int row = 0; row < boxHeight; ++row) {
        const int source = sourceIndex(row, boxHeight, pictureHeight);
        if (source >= pictureRows.begin && rows.begin == boxHeight) rows.begin = row;
        if (source >= pictureRows.end) {
            rows.end = row;
            break;
        }
    }
    if (rows.begin > rows.end) rows.begin = rows.end;
    return rows;
}

void scaleRows(const Picture& picture, PixelTarget target, const Box& box, RowRange rows) {
    if (box.width <= 0 || box.height <= 0 || picture.width <= 0 || picture.height <= 0) return;
    const auto heldRows = static_cast<int>(picture.pixels.size() / static_cast<std::size_t>(picture.width));
    std::vector<int> columns(static_cast<std::size_t>(box.width));
    for (int x = 0; x < box.width; ++x) {
        columns[static_cast<std::size_t>(x)] = sourceIndex(x, box.width, picture.width);
    }
    const int* column = columns.data();
    const int first = rows.begin < 0 ? 0 : rows.begin;
    const int end = rows.end > box.height ? box.height : rows.end;
    for (int y = end - 1; y >= first; --y) {
        const int held = sourceIndex(y, box.height, picture.height) - picture.firstRow;
        if (held < 0 || held >= heldRows) continue;
        const std::uint32_t* in = picture.pixels.data() + static_cast<std::ptrdiff_t>(held) * picture.width;
        std::uint32_t* out =
            target.pixels + static_cast<std::ptrdiff_t>(box.y + y) * target.pitchPixels + box.x;
        for (int x = box.width - 1; x >= 0; --x) out[x] = in[column[x]];
    }
}

}  // namespace desktop
