#pragma once
// The drawing operations of the graphics screen on show, read back from the
// lines of the graphics trace: each `init` starts a new screen; what a bar
// covers wholly, and an operation done again, are forgotten.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

struct TracePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TracePoint&, const TracePoint&) = default;
};

// One drawing operation in screen coordinates, as its trace line gives it.
struct GraphicsOperation {
    enum class Kind : std::uint8_t { init, line, rect, bar, poly, circle, text };
    Kind kind = Kind::init;
    int colour = 0;                 // the pixel value drawn (bar: the fill)
    std::array<int, 4> numbers{};   // line, rect, bar: x1 y1 x2 y2; circle: x y radius; text: x y magnification
    std::vector<TracePoint> points; // poly
    bool centred = false;           // text: x is its centre rather than its left edge
    std::string text;               // text: the bytes, in the PC character set

    friend bool operator==(const GraphicsOperation&, const GraphicsOperation&) = default;
};

// The operation a trace line describes; none for a line that is not one.
std::optional<GraphicsOperation> parseTraceLine(std::string_view line);

class GraphicsRecording {
public:
    void record(std::string_view traceLine);
    const std::vector<GraphicsOperation>& operations() const { return operations_; }

private:
    std::vector<GraphicsOperation> operations_;
};

}  // namespace pictures
