#pragma once
// Where a mouse or touch position in the window falls on the PC display's
// picture, and when the desktop shows the arrow pointer.

#include <cstdint>
#include <optional>

#include "host/sdl/letterbox.h"
#include "host/sdl/scale.h"

namespace sdl {

struct PicturePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

// The picture row or column that shows most at position `at` of a box: on
// an edge that the scaling mixes, the one with the larger share.
constexpr int shownMost(int at, int boxLength, int pictureLength) {
    const Tap tap = sharpBilinearTap(at, boxLength, pictureLength);
    return tap.weight > fullWeight / 2 ? tap.second : tap.first;
}

// The picture pixel shown at a window position, through the box and the
// scaling; none on the bars around the box.
constexpr std::optional<PicturePoint> picturePointAt(const Box& box, int pictureWidth, int pictureHeight, int windowX,
                                                     int windowY) {
    const int x = windowX - box.x;
    const int y = windowY - box.y;
    if (x < 0 || y < 0 || x >= box.width || y >= box.height) return std::nullopt;
    return PicturePoint{shownMost(x, box.width, pictureWidth), shownMost(y, box.height, pictureHeight)};
}

// The arrow pointer shows while the mouse is in use and hides a few seconds
// after the keyboard takes over.
class PointerVisibility {
public:
    static constexpr std::uint64_t hideAfterMs = 3000;

    void mouseUsed() {
        shown_ = true;
        hideAt_.reset();
    }
    void keyPressed(std::uint64_t nowMs) {
        if (shown_ && !hideAt_) hideAt_ = nowMs + hideAfterMs;
    }
    // Whether the arrow shows at nowMs.
    bool shown(std::uint64_t nowMs) {
        if (hideAt_ && nowMs >= *hideAt_) {
            shown_ = false;
            hideAt_.reset();
        }
        return shown_;
    }
    // When the arrow hides by itself; none while nothing is counting down.
    std::optional<std::uint64_t> nextChange() const { return hideAt_; }

private:
    bool shown_ = true;
    std::optional<std::uint64_t> hideAt_;
};

}  // namespace sdl
