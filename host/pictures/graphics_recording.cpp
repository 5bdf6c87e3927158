#include "host/pictures/graphics_recording.h"

#include <algorithm>
#include <array>
#include <optional>

#include "host/pictures/text_runs.h"

namespace pictures {

namespace {

using Kind = graphics::Operation::Kind;

// The pixels an operation can paint, as the smallest box around them.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool within(const PixelBox& outer) const {
        return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
    }
};

PixelBox boxOfCorners(const std::array<int, 4>& n) {
    return {std::min(n[0], n[2]), std::min(n[1], n[3]), std::max(n[0], n[2]), std::max(n[1], n[3])};
}

// A polyline's pointed corners reach up to two units beyond its points.
constexpr int cornerReach = 2;

// The lit pixels of a text: a label padded with spaces paints less than its
// width. None for a text that lights nothing.
std::optional<PixelBox> textBox(const graphics::Operation& text) {
    std::optional<PixelBox> box;
    forEachTextRun(text, [&box](int x, int y, int width, int height) {
        const PixelBox run{x, y, x + width - 1, y + height - 1};
        box = box ? PixelBox{std::min(box->left, run.left), std::min(box->top, run.top),
                             std::max(box->right, run.right), std::max(box->bottom, run.bottom)}
                  : run;
    });
    return box;
}

// The box of what the operation paints, in the picture as well as on the
// screen; none where it cannot be told.
std::optional<PixelBox> paintedBox(const graphics::Operation& operation) {
    const std::array<int, 4>& n = operation.numbers;
    switch (operation.kind) {
        case Kind::line:
        case Kind::rect:
        case Kind::bar:
            return boxOfCorners(n);
        case Kind::circle:
            return PixelBox{n[0] - n[2], n[1] - n[2], n[0] + n[2], n[1] + n[2]};
        case Kind::poly: {
            if (operation.points.empty()) return std::nullopt;
            PixelBox box{operation.points[0].x, operation.points[0].y, operation.points[0].x, operation.points[0].y};
            for (const graphics::Point& point : operation.points) {
                box = {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
                       std::max(box.bottom, point.y)};
            }
            return PixelBox{box.left - cornerReach, box.top - cornerReach, box.right + cornerReach,
                            box.bottom + cornerReach};
        }
        case Kind::text:
            return textBox(operation);
        case Kind::init:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void GraphicsRecording::take(const graphics::Operation& operation) {
    if (operation.kind == Kind::init) {
        operations_.clear();
        return;
    }
    // What no longer shows is forgotten, so that a screen drawn over and over
    // (a cursor walking the periodic table) does not grow the recording: an
    // operation done again paints the same pixels last, and a bar paints every
    // pixel of its box, hiding what lies wholly beneath it.
    std::erase(operations_, operation);
    if (operation.kind == Kind::bar) {
        const PixelBox bar = boxOfCorners(operation.numbers);
        std::erase_if(operations_, [&bar](const graphics::Operation& earlier) {
            const std::optional<PixelBox> box = paintedBox(earlier);
            return box && box->within(bar);
        });
    }
    operations_.push_back(operation);
}

}  // namespace pictures
