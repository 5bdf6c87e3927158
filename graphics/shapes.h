#pragma once
// The shapes: filled bars, rectangle outlines, lines, open polylines and
// circle outlines, in viewport coordinates and clipped to it when clipping
// is on. Each one is also described to the operation sink, if one is registered.

#include <span>

namespace graphics {

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// The rectangle with both corners included, filled in the fill style, no outline.
void bar(int x1, int y1, int x2, int y2);
// One-pixel outline in the drawing colour, both corners included.
void rectangle(int x1, int y1, int x2, int y2);
// One-pixel line in the drawing colour, both end points included.
void line(int x1, int y1, int x2, int y2);
// Lines between consecutive points (a closed outline repeats its first point).
void polyline(std::span<const Point> points);
// One-pixel outline of the given radius around the centre; radius 0 is the
// centre pixel.
void circle(int centreX, int centreY, int radius);

}  // namespace graphics
