#include "host/web/canvas_pointer.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace {

// The picture pixel under a position along one side of the box.
int pictureLine(double at, double boxLength, int pictureLength) {
    const auto line = static_cast<int>(std::floor(at * pictureLength / boxLength));
    return std::clamp(line, 0, pictureLength - 1);
}

}  // namespace

std::optional<host_core::PicturePoint> picturePointOnCanvas(const CanvasBox& box, double x, double y) {
    // NaN fails every comparison and stays outside as well.
    if (!(x >= 0 && y >= 0 && x < box.width && y < box.height)) return std::nullopt;
    if (box.pictureWidth <= 0 || box.pictureHeight <= 0) return std::nullopt;
    return host_core::PicturePoint{pictureLine(x, box.width, box.pictureWidth),
                                   pictureLine(y, box.height, box.pictureHeight)};
}

bool ClickRun::completesDoubleClick(double timeMs, double x, double y) {
    const bool second = first_ && timeMs - first_->timeMs <= maxGapMs && std::fabs(x - first_->x) <= maxDistance &&
                        std::fabs(y - first_->y) <= maxDistance;
    if (second) {
        first_.reset();
    } else {
        first_ = Press{timeMs, x, y};
    }
    return second;
}

int WheelTurns::turnsFor(double timeMs, double deltaY, WheelUnit unit) {
    double pixels = deltaY;
    if (unit == WheelUnit::line) pixels *= pixelsPerTurn / linesPerTurn;
    if (unit == WheelUnit::page) pixels *= pixelsPerTurn * maxTurnsPerEvent;
    if (!(pixels != 0) || !std::isfinite(pixels)) return 0;
    const int direction = pixels > 0 ? 1 : -1;
    const bool newMovement = !lastMs_ || timeMs - *lastMs_ > pauseEndingMovementMs || direction != direction_;
    lastMs_ = timeMs;
    direction_ = direction;
    // A new movement turns at once, however small its first delta.
    rest_ = newMovement ? direction * std::max(std::fabs(pixels), pixelsPerTurn) : rest_ + pixels;
    const double whole = std::trunc(rest_ / pixelsPerTurn);
    const double most = maxTurnsPerEvent;
    const double turns = std::clamp(whole, -most, most);
    // What a flood of a delta would turn beyond the most is dropped.
    rest_ = turns == whole ? rest_ - turns * pixelsPerTurn : 0;
    return static_cast<int>(turns);
}

}  // namespace web
