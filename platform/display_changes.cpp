/*
 * Turns the display's row stamps and a change of blink phase into a set of picture pixel rows for
 * a host to redraw. rowsToRedraw joins both sources, and takes every row when no frame was shown
 * or the picture's size differs. Text rows are scaled to picture rows by the height of the glyph
 * set in force.
 */
#include "platform/display_changes.h"

#include "platform/display.h"
#include "platform/text_console.h"

namespace platform {

namespace {

PictureRows allRows(int height) {
    PictureRows rows;
    rows.add({0, height});
    return rows;
}

// Text rows as the picture rows they are drawn in.
RowRange pictureRowsOfText(int first, int end) {
    // With 16-line glyphs, text row 3 covers picture rows 48 up to 64.
    const int glyphHeight = glyphsInForce().height;
    return {first * glyphHeight, end * glyphHeight};
}

}  // namespace

void PictureRows::add(RowRange rows) {
    // Clamped to [0, maxPictureHeight); adding a row twice leaves the set unchanged.
    for (int row = rows.begin < 0 ? 0 : rows.begin; row < rows.end && row < maxPictureHeight; ++row) {
        rows_.set(static_cast<std::size_t>(row));
    }
}

// Scans from the top, extending the last run while rows follow on: rows 2, 3, 4 and 7 give {2, 5}
// and {7, 8}.
std::vector<RowRange> PictureRows::runs() const {
    std::vector<RowRange> runs;
    for (int row = 0; row < maxPictureHeight; ++row) {
        if (!rows_.test(static_cast<std::size_t>(row))) continue;
        if (!runs.empty() && runs.back().end == row) {
            runs.back().end = row + 1;
        } else {
            runs.push_back({row, row + 1});
        }
    }
    return runs;
}

DisplayFrame currentFrame(BlinkPhase phase) { return {displayVersion(), phase, displaySize()}; }

PictureRows rowsChangedSince(std::uint64_t since) {
    // A later whole-display stamp outranks every row stamp; a stamp equal to since was already
    // shown.
    if (wholeDisplayChangedAt() > since) return allRows(displaySize().height);
    PictureRows rows;
    if (showingGraphics()) {
        for (int row = 0; row < graphicsHeight; ++row) {
            if (graphicsRowChangedAt(row) > since) rows.add({row, row + 1});
        }
    } else {
        for (int row = 0; row < textRows; ++row) {
            if (textRowChangedAt(row) > since) rows.add(pictureRowsOfText(row, row + 1));
        }
    }
    return rows;
}

PictureRows rowsChangedByBlink(BlinkPhase from, BlinkPhase to) {
    PictureRows rows;
    if (showingGraphics()) return rows;
    const CellPosition cursor = cursorPosition();
    if (from.cursorOn != to.cursorOn && cursorShape() != CursorShape::hidden) {
        rows.add(pictureRowsOfText(cursor.row, cursor.row + 1));
    }
    if (from.blinkingOn != to.blinkingOn) {
        const auto& cells = textBuffer();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int row = static_cast<int>(i) / textColumns;
            if ((cells[i].attribute & 0x80) != 0) rows.add(pictureRowsOfText(row, row + 1));
        }
    }
    return rows;
}

PictureRows rowsToRedraw(const std::optional<DisplayFrame>& shown, const DisplayFrame& now) {
    if (!shown || shown->size != now.size) return allRows(now.size.height);
    PictureRows rows = rowsChangedSince(shown->version);
    rows.add(rowsChangedByBlink(shown->phase, now.phase));
    return rows;
}

}  // namespace platform
