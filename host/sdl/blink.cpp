/*
 * Finds the band of pixel rows on a text screen that looks different between two blink phases, so
 * that the window redraws only that band. Graphics screens report no change. A cursor flip counts
 * the cursor's row while the cursor is visible and on the screen. A blinking flip counts every row
 * with a cell whose attribute has its high bit set.
 */
#include "host/sdl/blink.h"

#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"

namespace sdl {

RowRange rowsChangedByBlink(platform::BlinkPhase from, platform::BlinkPhase to) {
    if (platform::showingGraphics()) return {};
    // Starting with first past the last row and last at -1 leaves last < first when no row is
    // included.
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
            // The buffer is row by row, so the cell index divided by the column count gives its
            // row.
            if ((cells[i].attribute & 0x80) != 0) include(static_cast<int>(i) / platform::textColumns);
        }
    }
    if (last < first) return {};
    const int glyphHeight = platform::glyphsInForce().height;
    // End is exclusive: rows 3 and 5 with 16-pixel glyphs give pixel rows 48 up to 96.
    return {first * glyphHeight, (last + 1) * glyphHeight};
}

}  // namespace sdl
