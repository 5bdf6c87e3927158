#pragma once
// What the graphics layer draws, handed one operation at a time as a typed
// value to the sink a host registers: the headless host writes them as its
// trace, the pictures module keeps them for the SVG of a screen. Without a
// sink no operation is described, and drawing costs nothing more.

#include <string>
#include <variant>
#include <vector>

#include "graphics/shapes.h"
#include "graphics/text.h"

namespace graphics {

// The drawing operations, each in screen coordinates (the viewport's origin
// added, before clipping), with the pixel value it draws in.

// A new graphics screen starts.
struct Init {
    friend bool operator==(const Init&, const Init&) = default;
};

// Two corners, (x1, y1) and (x2, y2), and the pixel value drawn.
struct Corners {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int colour = 0;

    friend bool operator==(const Corners&, const Corners&) = default;
};

// A line from corner to corner.
struct Line : Corners {};
// A rectangle's outline.
struct Rect : Corners {};
// A filled rectangle, in its fill colour.
struct Bar : Corners {};

// An open polyline through its points.
struct Poly {
    int colour = 0;
    std::vector<Point> points;

    friend bool operator==(const Poly&, const Poly&) = default;
};

// A circle's outline; a radius below zero draws nothing.
struct Circle {
    int x = 0, y = 0, radius = 0;
    int colour = 0;

    friend bool operator==(const Circle&, const Circle&) = default;
};

// A text at a magnification, x its left edge or its centre.
struct Text {
    int x = 0, y = 0, magnification = 1;
    HorizontalJustify justify = HorizontalJustify::left;
    int colour = 0;
    std::string text;  // the bytes, in the PC character set

    friend bool operator==(const Text&, const Text&) = default;
};

using Operation = std::variant<Init, Line, Rect, Bar, Poly, Circle, Text>;

// A set of callables, one for each kind, to visit an operation with:
// std::visit(Overloaded{[](const Init&) {...}, ...}, operation) does not
// compile while a kind is left out.
template <typename... Callables>
struct Overloaded : Callables... {
    using Callables::operator()...;
};
template <typename... Callables>
Overloaded(Callables...) -> Overloaded<Callables...>;

class OperationSink {
public:
    virtual ~OperationSink() = default;
    // Called once for each operation, as the graphics layer carries it out.
    virtual void take(const Operation& operation) = 0;
};

// Every later operation goes to `sink`; nullptr ends the describing. The sink
// outlives its registration and stays registered across program resets.
void setOperationSink(OperationSink* sink);

}  // namespace graphics
