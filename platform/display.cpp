/*
 * Keeps which screen the display shows and a counter that every mark advances. Each mark stamps
 * the whole display, or a range of text or graphics rows, with the new counter value. A host that
 * remembers the counter it last showed can then find what changed after it. Stamps only grow until
 * resetDisplay zeroes them all.
 */
#include "platform/display.h"

#include <algorithm>
#include <array>

#include "platform/graphics_screen.h"
#include "platform/machine_parts.h"
#include "platform/pointer.h"
#include "platform/text_console.h"

namespace platform {

namespace {

struct Display {
    bool graphicsShown = false;
    std::uint64_t version = 0;
    std::uint64_t wholeChanged = 0;
    std::array<std::uint64_t, textRows> textRowChanged{};
    std::array<std::uint64_t, graphicsHeight> graphicsRowChanged{};
};

Display display;

// Clamps the range to the rows that exist, and an empty result leaves the counter alone; with the
// counter at 5, rows (-3, 2) become rows 0 and 1, both stamped 6.
template <std::size_t rowCount>
void markRows(std::array<std::uint64_t, rowCount>& changed, int first, int end) {
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(rowCount));
    if (first >= end) return;
    ++display.version;
    std::fill(changed.begin() + first, changed.begin() + end, display.version);
}

template <std::size_t rowCount>
std::uint64_t changedAt(const std::array<std::uint64_t, rowCount>& changed, int row) {
    return row >= 0 && row < static_cast<int>(rowCount) ? changed[static_cast<std::size_t>(row)] : 0;
}

}  // namespace

void resetDisplay() { display = Display{}; }

void setGraphicsShown(bool shown) {
    display.graphicsShown = shown;
    flushPointerEvents();  // positions on the screen before mean nothing on this one
    markDisplayChanged();
}

bool showingGraphics() { return display.graphicsShown; }

std::uint64_t displayVersion() { return display.version; }

void markDisplayChanged() { display.wholeChanged = ++display.version; }

void markTextRowsChanged(int first, int end) { markRows(display.textRowChanged, first, end); }

void markGraphicsRowsChanged(int first, int end) { markRows(display.graphicsRowChanged, first, end); }

std::uint64_t wholeDisplayChangedAt() { return display.wholeChanged; }

std::uint64_t textRowChangedAt(int row) { return changedAt(display.textRowChanged, row); }

std::uint64_t graphicsRowChangedAt(int row) { return changedAt(display.graphicsRowChanged, row); }

}  // namespace platform
