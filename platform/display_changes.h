#pragma once
// What differs between the picture a host shows and the display now: the
// record of the frame a host showed, and the picture rows it must draw again,
// so that a host renders, scales and presents only those. Shared by every
// host that shows the display on a screen.

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display_render.h"
#include "platform/graphics_screen.h"

namespace platform {

// The tallest picture the display makes: the graphics screen's.
constexpr int maxPictureHeight = graphicsHeight;

// A set of the picture's pixel rows.
class PictureRows {
public:
    // Adds rows [rows.begin, rows.end); those off the picture are ignored.
    void add(RowRange rows);
    void add(const PictureRows& rows) { rows_ |= rows.rows_; }
    bool empty() const { return rows_.none(); }
    // The set as ranges of neighbouring rows, from the top.
    std::vector<RowRange> runs() const;
    friend bool operator==(const PictureRows&, const PictureRows&) = default;

private:
    std::bitset<maxPictureHeight> rows_;
};

// A frame a host showed: the display's contents (displayVersion()), the
// blink phase it showed them in, and the picture's size.
struct DisplayFrame {
    std::uint64_t version = 0;
    BlinkPhase phase;
    DisplaySize size;
    friend bool operator==(const DisplayFrame&, const DisplayFrame&) = default;
};

// The frame the display makes now, shown in `phase`.
DisplayFrame currentFrame(BlinkPhase phase);

// The picture rows that changed after display version `since`: those a
// change of cells, the cursor or graphics pixels touched, all of them after a
// change of the whole display.
PictureRows rowsChangedSince(std::uint64_t since);

// The picture rows that look different in the two phases, the display's
// contents staying the same (the cursor's row, the rows with blinking
// characters).
PictureRows rowsChangedByBlink(BlinkPhase from, BlinkPhase to);

// The picture rows in which the frame `now` (currentFrame()) differs from
// the frame `shown`: all of them when none was shown or the size differs.
PictureRows rowsToRedraw(const std::optional<DisplayFrame>& shown, const DisplayFrame& now);

}  // namespace platform
