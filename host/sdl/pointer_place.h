#pragma once
// Where a mouse or touch position in the window falls on the PC display's
// picture.

#include <optional>

#include "host/core/picture_point.h"
#include "host/sdl/letterbox.h"
#include "host/sdl/scale.h"

namespace sdl {

// The picture row or column that shows most at position `at` of a box: on
// an edge that the scaling mixes, the one with the larger share.
constexpr int shownMost(int at, int boxLength, int pictureLength) {
    const Tap tap = sharpBilinearTap(at, boxLength, pictureLength);
    return tap.weight > fullWeight / 2 ? tap.second : tap.first;
}

// The picture pixel shown at a window position, through the box and the
// scaling; none on the bars around the box.
constexpr std::optional<host_core::PicturePoint> picturePointAt(const Box& box, int pictureWidth, int pictureHeight,
                                                                int windowX, int windowY) {
    const int x = windowX - box.x;
    const int y = windowY - box.y;
    if (x < 0 || y < 0 || x >= box.width || y >= box.height) return std::nullopt;
    return host_core::PicturePoint{shownMost(x, box.width, pictureWidth), shownMost(y, box.height, pictureHeight)};
}

}  // namespace sdl
