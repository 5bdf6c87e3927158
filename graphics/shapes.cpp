/*
 * Draws filled rectangles and outlines into the viewport through the shared clip-and-paint
 * helpers, pixel by pixel or as rectangles. Each public shape first checks that graphics is
 * started. It then describes itself to the operation sink in the current colour, and only then
 * paints, so the sink sees the shape even when clipping leaves nothing on screen. Colours come
 * from the shared state and pass through shownColour before painting.
 */
#include "graphics/shapes.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/describe.h"
#include "graphics/graphics_state.h"

namespace graphics {

namespace {

using detail::state;

// Bresenham's line: every step moves one pixel along the longer axis, so the
// line is one pixel wide and holds both end points.
void rasteriseLine(int x1, int y1, int x2, int y2, std::uint8_t shown) {
    // This also covers a single point (both ends equal), which paintRectangle fills as one pixel.
    if (x1 == x2 || y1 == y2) {  // upright and level lines are rectangles one pixel thick
        detail::paintRectangle(x1, y1, x2, y2, shown);
        return;
    }
    const int dx = std::abs(x2 - x1);
    // dy is kept negative so one error term serves both axes; from (0,0) to (3,1), with dx 3, dy
    // -1 and error 2, the loop paints (0,0), (1,0), (2,1) and (3,1).
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        detail::paint(x1, y1, shown);
        // Checked after painting, so the end point is included.
        if (x1 == x2 && y1 == y2) return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

// The midpoint circle: one octant computed, the other seven mirrored.
void rasteriseCircle(int cx, int cy, int radius, std::uint8_t shown) {
    int x = radius;
    int y = 0;
    int error = 1 - radius;
    // Stops once the octant reaches the diagonal; radius 0 paints the centre eight times, then x
    // falls to -1 and the loop ends.
    while (x >= y) {
        const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& point : points) detail::paint(cx + point[0], cy + point[1], shown);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

}  // namespace

void bar(int x1, int y1, int x2, int y2) {
    if (!detail::requireStarted()) return;
    // An empty fill pattern paints value 0 whatever the fill colour, and the sink gets that same
    // value.
    const int fillColour = state.fill.pattern == FillPattern::empty ? 0 : state.fill.colour;
    detail::describeCorners<Bar>(x1, y1, x2, y2, fillColour);
    const std::uint8_t shown = detail::shownColour(fillColour);
    detail::paintRectangle(x1, y1, x2, y2, shown);
}

void rectangle(int x1, int y1, int x2, int y2) {
    if (!detail::requireStarted()) return;
    detail::describeCorners<Rect>(x1, y1, x2, y2, state.colour);
    const std::uint8_t shown = detail::shownColour(state.colour);
    // Each side is level or upright, so it is painted as a one-pixel rectangle; the corners are
    // painted twice, which changes nothing.
    rasteriseLine(x1, y1, x2, y1, shown);
    rasteriseLine(x2, y1, x2, y2, shown);
    rasteriseLine(x2, y2, x1, y2, shown);
    rasteriseLine(x1, y2, x1, y1, shown);
}

void line(int x1, int y1, int x2, int y2) {
    if (!detail::requireStarted()) return;
    detail::describeCorners<Line>(x1, y1, x2, y2, state.colour);
    rasteriseLine(x1, y1, x2, y2, detail::shownColour(state.colour));
}

void polyline(std::span<const Point> points) {
    if (!detail::requireStarted()) return;
    detail::describePoly(state.colour, points);
    const std::uint8_t shown = detail::shownColour(state.colour);
    // Fewer than two points draw nothing, though the sink still gets the polyline.
    for (std::size_t i = 1; i < points.size(); ++i)
        rasteriseLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, shown);
}

void circle(int centreX, int centreY, int radius) {
    if (!detail::requireStarted()) return;
    detail::describeCircle(centreX, centreY, radius, state.colour);
    // Checked after describing, so the sink sees circles of negative radius too.
    if (radius < 0) return;
    rasteriseCircle(centreX, centreY, radius, detail::shownColour(state.colour));
}

}  // namespace graphics
