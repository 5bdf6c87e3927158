#include "host/pictures/graphics_recording.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "host/pictures/text_runs.h"

namespace pictures {

namespace {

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

// The box of a line, a rectangle or a bar.
PixelBox boxOfCorners(const graphics::Corners& shape) {
    return {std::min(shape.x1, shape.x2), std::min(shape.y1, shape.y2), std::max(shape.x1, shape.x2),
            std::max(shape.y1, shape.y2)};
}

// A polyline's pointed corners reach up to two units beyond its points.
constexpr int cornerReach = 2;

// The lit pixels of a text: a label padded with spaces paints less than its
// width. None for a text that lights nothing.
std::optional<PixelBox> textBox(const graphics::Text& text) {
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
    return std::visit(graphics::Overloaded{
                          [](const graphics::Init&) -> std::optional<PixelBox> { return std::nullopt; },
                          [](const graphics::Line& line) -> std::optional<PixelBox> { return boxOfCorners(line); },
                          [](const graphics::Rect& rect) -> std::optional<PixelBox> { return boxOfCorners(rect); },
                          [](const graphics::Bar& bar) -> std::optional<PixelBox> { return boxOfCorners(bar); },
                          [](const graphics::Poly& poly) -> std::optional<PixelBox> {
                              if (poly.points.empty()) return std::nullopt;
                              const graphics::Point& first = poly.points[0];
                              PixelBox box{first.x, first.y, first.x, first.y};
                              for (const graphics::Point& point : poly.points) {
                                  box = {std::min(box.left, point.x), std::min(box.top, point.y),
                                         std::max(box.right, point.x), std::max(box.bottom, point.y)};
                              }
                              return PixelBox{box.left - cornerReach, box.top - cornerReach, box.right + cornerReach,
                                              box.bottom + cornerReach};
                          },
                          [](const graphics::Circle& circle) -> std::optional<PixelBox> {
                              return PixelBox{circle.x - circle.radius, circle.y - circle.radius,
                                              circle.x + circle.radius, circle.y + circle.radius};
                          },
                          [](const graphics::Text& text) { return textBox(text); },
                      },
                      operation);
}

}  // namespace

void GraphicsRecording::take(const graphics::Operation& operation) {
    if (std::holds_alternative<graphics::Init>(operation)) {
        operations_.clear();
        return;
    }
    // What no longer shows is forgotten, so that a screen drawn over and over
    // (a cursor walking the periodic table) does not grow the recording: an
    // operation done again paints the same pixels last, and a bar paints every
    // pixel of its box, hiding what lies wholly beneath it.
    std::erase(operations_, operation);
    if (const auto* bar = std::get_if<graphics::Bar>(&operation)) {
        const PixelBox covered = boxOfCorners(*bar);
        std::erase_if(operations_, [&covered](const graphics::Operation& earlier) {
            const std::optional<PixelBox> box = paintedBox(earlier);
            return box && box->within(covered);
        });
    }
    operations_.push_back(operation);
}

}  // namespace pictures
