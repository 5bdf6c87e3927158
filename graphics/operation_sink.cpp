#include "graphics/operation_sink.h"

#include "graphics/describe.h"
#include "graphics/graphics_state.h"

namespace graphics {

namespace {

// Kept apart from the graphics state, which the program resets: the sink
// belongs to the host.
OperationSink* registeredSink = nullptr;

}  // namespace

void setOperationSink(OperationSink* sink) { registeredSink = sink; }

namespace detail {

void describeInit() {
    if (registeredSink != nullptr) registeredSink->take(Operation{});
}

void describeCorners(Operation::Kind kind, int x1, int y1, int x2, int y2, int colour) {
    if (registeredSink == nullptr) return;
    Operation operation;
    operation.kind = kind;
    operation.colour = colour;
    operation.numbers = {screenX(x1), screenY(y1), screenX(x2), screenY(y2)};
    registeredSink->take(operation);
}

void describePoly(int colour, std::span<const Point> points) {
    if (registeredSink == nullptr) return;
    Operation operation;
    operation.kind = Operation::Kind::poly;
    operation.colour = colour;
    operation.points.reserve(points.size());
    for (const Point& point : points) operation.points.push_back({screenX(point.x), screenY(point.y)});
    registeredSink->take(operation);
}

void describeCircle(int centreX, int centreY, int radius, int colour) {
    if (registeredSink == nullptr) return;
    Operation operation;
    operation.kind = Operation::Kind::circle;
    operation.colour = colour;
    operation.numbers = {screenX(centreX), screenY(centreY), radius, 0};
    registeredSink->take(operation);
}

void describeText(int x, int y, int magnification, HorizontalJustify justify, int colour, std::string_view text) {
    if (registeredSink == nullptr) return;
    Operation operation;
    operation.kind = Operation::Kind::text;
    operation.colour = colour;
    operation.numbers = {screenX(x), screenY(y), magnification, 0};
    operation.justify = justify;
    operation.text = text;
    registeredSink->take(operation);
}

}  // namespace detail

}  // namespace graphics
