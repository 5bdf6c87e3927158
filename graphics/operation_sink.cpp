/*
 * Turns each drawing call into a typed Operation in screen coordinates and hands it to the one
 * registered sink, returning at once when none is registered. The sink pointer lives outside
 * GraphicsState, so resetting the graphics state leaves the registration in place.
 */
#include "graphics/operation_sink.h"

#include "graphics/describe.h"
#include "graphics/graphics_state.h"

#include <string>
#include <utility>

namespace graphics {

namespace {

// Kept apart from the graphics state, which the program resets: the sink
// belongs to the host.
OperationSink* registeredSink = nullptr;

}  // namespace

// Replaces any earlier sink without taking ownership; the caller keeps the sink alive while it is
// registered.
void setOperationSink(OperationSink* sink) { registeredSink = sink; }

namespace detail {

void describeInit() {
    if (registeredSink != nullptr) registeredSink->take(Init{});
}

template <typename Shape>
void describeCorners(int x1, int y1, int x2, int y2, int colour) {
    if (registeredSink == nullptr) return;
    // The viewport's origin is added at the moment of the call, so a later viewport change does
    // not move a shape already described.
    registeredSink->take(Shape{screenX(x1), screenY(y1), screenX(x2), screenY(y2), colour});
}
// The template body exists only in this source, so these instantiations are the kinds it can be
// called with: Line, Rect and Bar.
template void describeCorners<Line>(int x1, int y1, int x2, int y2, int colour);
template void describeCorners<Rect>(int x1, int y1, int x2, int y2, int colour);
template void describeCorners<Bar>(int x1, int y1, int x2, int y2, int colour);

void describePoly(int colour, std::span<const Point> points) {
    if (registeredSink == nullptr) return;
    // Each point is offset into screen coordinates in a new vector; an empty span still yields a
    // Poly with no points.
    Poly poly{colour, {}};
    poly.points.reserve(points.size());
    for (const Point& point : points) poly.points.push_back({screenX(point.x), screenY(point.y)});
    registeredSink->take(std::move(poly));
}

void describeCircle(int centreX, int centreY, int radius, int colour) {
    if (registeredSink != nullptr) registeredSink->take(Circle{screenX(centreX), screenY(centreY), radius, colour});
}

void describeText(int x, int y, int magnification, HorizontalJustify justify, int colour, std::string_view text) {
    if (registeredSink == nullptr) return;
    registeredSink->take(Text{screenX(x), screenY(y), magnification, justify, colour, std::string(text)});
}

}  // namespace detail

}  // namespace graphics
