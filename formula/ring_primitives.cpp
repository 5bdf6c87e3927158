/*
 * Draws four ring outlines from fixed tables of vertex offsets. drawRing picks the function for
 * the ring's shape, and that function passes its table to drawOutline. drawOutline chooses the
 * outline for size 1 to 3, moves its offsets to the anchor, and draws the closed polyline and,
 * when asked, the circle.
 */
#include "formula/ring_primitives.h"

#include <array>

#include "graphics/shapes.h"

namespace formula {

namespace {

// An outline as offsets from the anchor, in drawing order, the first point
// repeated at the end, and its circle. The pentagons take the circle of the
// hexagon of the same size.
struct Outline {
    // Seven slots hold a hexagon's six vertices plus the repeated first one; pentagons use six.
    std::array<Point, 7> points;
    // The number of points the polyline takes, so a pentagon's unused seventh slot is never drawn.
    std::uint8_t pointCount;
    Point circleCentre;
    std::int16_t radius;
};

// clang-format off
constexpr std::array<Outline, 3> hexagons{{
    {{{{0,0}, {0,-40},  {35,-60},  {70,-40},  {70,0},  {35,20}, {0,0}}},  7, {35,-20}, 20},
    {{{{0,0}, {0,-70},  {60,-105}, {120,-70}, {120,0}, {60,35}, {0,0}}},  7, {60,-35}, 40},
    {{{{0,0}, {0,-100}, {85,-147}, {170,-100},{170,0}, {85,47}, {0,0}}},  7, {85,-50}, 70},
}};
// These start at the left vertex and have flat top and bottom edges, with the circle centre on the
// anchor's row.
constexpr std::array<Outline, 3> flatHexagons{{
    {{{{0,0}, {20,-35}, {60,-35},   {80,0},  {60,35},  {20,35}, {0,0}}},  7, {40,0}, 20},
    {{{{0,0}, {35,-60}, {105,-60},  {140,0}, {105,60}, {35,60}, {0,0}}},  7, {70,0}, 40},
    {{{{0,0}, {47,-85}, {147,-85},  {194,0}, {147,85}, {47,85}, {0,0}}},  7, {97,0}, 60},
}};
// The upright hexagon without its lower vertex (35,20 at size 1), so the bottom edge runs straight
// back to the anchor.
constexpr std::array<Outline, 3> pentagons{{
    {{{{0,0}, {0,-40},  {35,-60},  {70,-40},  {70,0},  {0,0}}},  6, {35,-20}, 20},
    {{{{0,0}, {0,-70},  {60,-105}, {120,-70}, {120,0}, {0,0}}},  6, {60,-35}, 40},
    {{{{0,0}, {0,-100}, {85,-147}, {170,-100},{170,0}, {0,0}}},  6, {85,-50}, 70},
}};
// The upright hexagon without its top vertex, which leaves a flat top and a point at the bottom.
constexpr std::array<Outline, 3> invertedPentagons{{
    {{{{0,0}, {0,-40},  {70,-40},  {70,0},  {35,20}, {0,0}}},  6, {35,-20}, 20},
    {{{{0,0}, {0,-70},  {120,-70}, {120,0}, {60,35}, {0,0}}},  6, {60,-35}, 40},
    {{{{0,0}, {0,-100}, {170,-100},{170,0}, {85,47}, {0,0}}},  6, {85,-50}, 70},
}};
// clang-format on

void drawOutline(const std::array<Outline, 3>& outlines, std::int16_t x, std::int16_t y, std::int16_t size,
                 std::int16_t circle) {
    // Sizes other than 1, 2 and 3 draw nothing, because they would index past the three outlines.
    if (size < 1 || size > 3) return;
    const Outline& outline = outlines[static_cast<std::size_t>(size - 1)];
    std::array<graphics::Point, 7> points{};
    for (std::size_t i = 0; i < outline.pointCount; ++i) {
        // For example, hexagon size 3 at 235,290 has 235,190 as its second point and a circle of
        // radius 70 around 320,240.
        points[i] = {x + outline.points[i].x, y + outline.points[i].y};
    }
    graphics::polyline(std::span(points.data(), outline.pointCount));
    if (circle != 0) graphics::circle(x + outline.circleCentre.x, y + outline.circleCentre.y, outline.radius);
}

}  // namespace

void drawHexagon(std::int16_t x, std::int16_t y, std::int16_t size, std::int16_t circle) {
    drawOutline(hexagons, x, y, size, circle);
}

void drawFlatHexagon(std::int16_t x, std::int16_t y, std::int16_t size, std::int16_t circle) {
    drawOutline(flatHexagons, x, y, size, circle);
}

void drawPentagon(std::int16_t x, std::int16_t y, std::int16_t size, std::int16_t circle) {
    drawOutline(pentagons, x, y, size, circle);
}

void drawInvertedPentagon(std::int16_t x, std::int16_t y, std::int16_t size, std::int16_t circle) {
    drawOutline(invertedPentagons, x, y, size, circle);
}

void drawRing(const Ring& ring) {
    const std::int16_t size = ring.size;
    const std::int16_t circle = ring.circle ? 1 : 0;
    switch (ring.shape) {
        case RingShape::hexagon:
            drawHexagon(ring.anchor.x, ring.anchor.y, size, circle);
            break;
        case RingShape::flatHexagon:
            drawFlatHexagon(ring.anchor.x, ring.anchor.y, size, circle);
            break;
        case RingShape::pentagon:
            drawPentagon(ring.anchor.x, ring.anchor.y, size, circle);
            break;
        case RingShape::invertedPentagon:
            drawInvertedPentagon(ring.anchor.x, ring.anchor.y, size, circle);
            break;
    }
}

}  // namespace formula
