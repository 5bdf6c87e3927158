#include "platform/display_blink.h"

#include "platform/display.h"
#include "platform/text_console.h"

namespace platform {

namespace {

// A flip period of `frames` frames at 60 Hz is frames * 1000 / 60 ms; with
// 16 and 32 frames that is 800/3 and 1600/3 ms, kept exact as thirds.
constexpr std::uint64_t cursorPeriodThirds = 800;
constexpr std::uint64_t attributePeriodThirds = 1600;

std::uint64_t periodIndex(std::uint64_t ms, std::uint64_t periodThirds) { return ms * 3 / periodThirds; }

// The first millisecond of the next period.
std::uint64_t nextPeriodStart(std::uint64_t ms, std::uint64_t periodThirds) {
    const std::uint64_t nextThirds = (periodIndex(ms, periodThirds) + 1) * periodThirds;
    return (nextThirds + 2) / 3;
}

}  // namespace

Blinking blinkingOnDisplay() {
    if (showingGraphics()) return {};
    Blinking blinking;
    const CellPosition cursor = cursorPosition();
    blinking.cursor = cursorShape() != CursorShape::hidden && cursor.column >= 0 && cursor.column < textColumns &&
                      cursor.row >= 0 && cursor.row < textRows;
    for (const Cell& cell : textBuffer()) {
        if ((cell.attribute & 0x80) != 0) {
            blinking.attributes = true;
            break;
        }
    }
    return blinking;
}

BlinkPhase blinkPhaseAt(std::uint64_t ms, Blinking blinking) {
    BlinkPhase phase;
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

}  // namespace platform
