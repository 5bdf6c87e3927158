#pragma once
// The mouse, the pen and the touch screen on the page's canvas as the virtual
// PC's pointing device sees them: where a press falls on the picture, which
// press completes a double click, and how many wheel turns a wheel event
// makes.

#include <optional>

#include "host/core/picture_point.h"

namespace web {

// Where a point of the canvas's box lies on its picture. The picture fills
// the box, scaled (crisply) in each direction on its own; `x` and `y` are
// CSS pixels from the box's top left corner. None outside the box.
struct CanvasBox {
    double width = 0;  // CSS pixels
    double height = 0;
    int pictureWidth = 0;  // pixels of the picture shown
    int pictureHeight = 0;
};
std::optional<host_core::PicturePoint> picturePointOnCanvas(const CanvasBox& box, double x, double y);

// Every second left press of a run of quick presses close to each other
// completes a double click, as a desktop counts them.
class ClickRun {
public:
    static constexpr double maxGapMs = 500;
    static constexpr double maxDistance = 32;  // CSS pixels in either direction

    // A left press at timeMs and (x, y): whether it completes a double click.
    bool completesDoubleClick(double timeMs, double x, double y);

private:
    struct Press {
        double timeMs;
        double x;
        double y;
    };
    std::optional<Press> first_;  // the run's press that waits for its second
};

// A wheel event's delta in the DOM's units.
enum class WheelUnit : int { pixel = 0, line = 1, page = 2 };

// Turns wheel deltas into whole turns of the PC's wheel: about one for each
// notch of a mouse wheel; a trackpad's stream of small deltas adds up to the
// same, and the first delta of a new movement turns once at once.
class WheelTurns {
public:
    static constexpr double pixelsPerTurn = 100;  // a notch, as the common browsers report it
    static constexpr double linesPerTurn = 3;
    static constexpr double pauseEndingMovementMs = 250;
    static constexpr int maxTurnsPerEvent = 3;

    // The turns a wheel event at timeMs makes: positive towards the user
    // (down the page), negative away from the user (up).
    int turnsFor(double timeMs, double deltaY, WheelUnit unit);

private:
    std::optional<double> lastMs_;  // the last event of the movement
    int direction_ = 0;             // of the movement: 1 down, -1 up
    double rest_ = 0;               // pixels of the movement not yet turned, signed
};

}  // namespace web
