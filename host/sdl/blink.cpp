#include "host/sdl/blink.h"

#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"

namespace desktop {

namespace {

// A flip period of `frames` frames at 60 Hz is frames * 1000 / 60 ms; with
// 16 and 32 frames that is 800/3 and 1600/3 ms, kept exact as thirds.
constexpr std::uint64_t cursorPeriodThirds = 800;
constexpr std::uint64_t attributePeriodThirds = 1600;

std::uint64_t periodIndex(std::uint64_t ms, std::uint64_t periodThirds) {
    return ms * 3 / periodThirds;
}

// The first millisecond of the next period.
std::uint64_t nextPeriodStart(std::uint64_t ms, std::uint64_t periodThirds) {
    const std::uint64_t nextThirds = (periodIndex(ms, periodThirds) + 1) * periodThirds;
    return (nextThirds + 2) / 3;
}

}  // namespace

Blinking blinkingOnDisplay() {
    if (platform::showingGraphics()) return {};
    Blinking blinking;
    const platform::CellPosition cursor = platform::cursorPosition();
    blinking.cursor = platform::cursorShape() != platform::CursorShape::hidden && cursor.column >= 0 &&
                      cursor.column < platform::textColumns && cursor.row >= 0 &&
                      cursor.row < platform::textRows;
    for (const platform::Cell& cell : platform::textBuffer()) {
        if ((cell.attribute & 0x80) != 0) {
            blinking.attributes = true;
            break;
        }
    }
    return blinking;
}

platform::BlinkPhase blinkPhaseAt(std::uint64_t ms, Blinking blinking) {
    platform::BlinkPhase phase;
    phase.cursorOn = !blinking.cursor || periodIndex(ms, cursorPeriodThirds) % 2 == 0;
    phase.blinkingOn = !blinking.attributes || periodIndex(ms, attributePeriodThirds) % 2 == 0;
    return phase;
}

std::optional<std::uint64_t> nextBlinkFlip(std::uint64_t ms, Blinking blinking) {
    // Every attribute flip is also a cursor flip, so the cursor's period decides when it blinks.
    if (blinking.cursor) return nextPeriodStart(ms, cursorPeriodThirds);
    if (blinking.attributes) return nextPeriodStart(ms, attributePeriodThirds);
    return std::nullopt;
}

RowRange rowsChangedByBlink(platform::BlinkPhase from, platform::BlinkPhase to) {
    if (platform::showingGraphics()) return {};
    int first = platform::textRows;
    int last = -1;
    const auto include = [&](int row) {
        if (row < first) first = row;
        if (row > last) last = row;
    };
    const platform::CellPosition cursor = platform::cursorPosition();
    if (from.cursorOn != to.cursorOn && platform::cursorShape() != platform::CursorShape::hidden &&
        cursor.row >= 0 && cursor.row < platform::textRows) {
        include(cursor.row);
    }
    if (from.blinkingOn != to.blinkingOn) {
        const auto& cells = platform::textBuffer();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if ((cells[i].attribute & 0x80) != 0) include(static_cast<int>(i) / platform::textColumns);
        }
    }
    if (last < first) return {};
    const int glyphHeight = platform::glyphsInForce().height;
    return {first * glyphHeight, (last + 1) * glyphHeight};
}

}  // namespace desktop
