#pragma once
// What the graphics layer draws, handed one operation at a time as a typed
// value to the sink a host registers: the headless host writes them as its
// trace, the pictures module keeps them for the SVG of a screen. Without a
// sink no operation is described, and drawing costs nothing more.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/shapes.h"
#include "graphics/text.h"

namespace graphics {

// One drawing operation in screen coordinates (the viewport's origin added,
// before clipping). `init` starts a new graphics screen.
struct Operation {
    enum class Kind : std::uint8_t { init, line, rect, bar, poly, circle, text };
    Kind kind = Kind::init;
    int colour = 0;                // the pixel value drawn (bar: the fill)
    std::array<int, 4> numbers{};  // line, rect, bar: x1 y1 x2 y2; circle: x y radius; text: x y magnification
    std::vector<Point> points;     // poly
    HorizontalJustify justify = HorizontalJustify::left;  // text: x is its left edge or its centre
    std::string text;                                     // text: the bytes, in the PC character set

    friend bool operator==(const Operation&, const Operation&) = default;
};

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
