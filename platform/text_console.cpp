/*
 * Keeps the 80x25 cell buffer, cursor, mode and glyph choices in one static console, and every
 * change marks the rows it touches through markTextRowsChanged. setTextModeGlyphs only records a
 * choice; setVideoMode alone turns that choice into the set in force, which is why
 * resetTextConsole ends by calling setVideoMode.
 */
#include "platform/text_console.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/machine.h"
#include "platform/machine_parts.h"

namespace platform {

namespace {

struct TextConsole {
    std::array<Cell, textColumns * textRows> cells{};
    CellPosition cursor;
    CursorShape shape = CursorShape::underline;
    VideoMode mode = VideoMode::colourText;
    const GlyphSet* modeSetGlyphs = nullptr;  // what a mode set loads; nullptr: the standard set
    // Null until the first setVideoMode; glyphsInForce dereferences it.
    const GlyphSet* inForce = nullptr;
};

TextConsole console;

bool onScreen(int column, int row) { return column >= 0 && column < textColumns && row >= 0 && row < textRows; }

// Row-major: column 5 of row 2 is index 2*80+5 = 165.
std::size_t indexOf(int column, int row) { return static_cast<std::size_t>(row * textColumns + column); }

// The glyph height an adapter shows its standard text set in.
int standardGlyphHeight(Adapter adapter) {
    switch (adapter) {
        case Adapter::vga:
        case Adapter::mcga:
            return 16;
        case Adapter::ega:
            return 14;
        case Adapter::cga:
            return 8;
    }
    // Reached only for a value outside the enum, and falls back to the VGA height.
    return 16;
}

}  // namespace

void resetTextConsole(const MachineConfig& config) {
    console = TextConsole{};
    // The mode comes from the config and is then set through setVideoMode, so the screen and glyph
    // set are loaded as any mode set loads them.
    console.mode = config.monoDisplay ? VideoMode::monoText : VideoMode::colourText;
    setVideoMode(console.mode);
}

Cell readCell(CellPosition position) {
    // Reads off the screen give the default cell, a space in attribute 0x07.
    if (!onScreen(position.column, position.row)) return Cell{};
    return console.cells[indexOf(position.column, position.row)];
}

void writeCell(CellPosition position, Cell cell) {
    if (!onScreen(position.column, position.row)) return;
    console.cells[indexOf(position.column, position.row)] = cell;
    markTextRowsChanged(position.row, position.row + 1);
}

void copyCellsOut(const CellRect& rect, std::span<Cell> cells) {
    std::size_t i = 0;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        // i advances for every cell of the rectangle, on screen or not, so the span keeps the
        // rectangle's layout; for example, columns 78..81 of row 0 fill cells 0 and 1 and skip
        // cells 2 and 3.
        for (int column = rect.left; column <= rect.right; ++column, ++i) {
            if (i < cells.size() && onScreen(column, row)) cells[i] = console.cells[indexOf(column, row)];
        }
    }
}

void copyCellsIn(const CellRect& rect, std::span<const Cell> cells) {
    std::size_t i = 0;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        for (int column = rect.left; column <= rect.right; ++column, ++i) {
            if (i < cells.size() && onScreen(column, row)) console.cells[indexOf(column, row)] = cells[i];
        }
    }
    markTextRowsChanged(rect.top, rect.bottom + 1);
}

CellPosition cursorPosition() { return console.cursor; }

void setCursorPosition(CellPosition position) {
    // The old row is read before clamping so both rows can be marked; positions out of range are
    // clamped, so (90, -3) becomes (79, 0).
    const int rowBefore = console.cursor.row;
    console.cursor.column = std::clamp(position.column, 0, textColumns - 1);
    console.cursor.row = std::clamp(position.row, 0, textRows - 1);
    // The cursor leaves one row and shows on another.
    markTextRowsChanged(rowBefore, rowBefore + 1);
    markTextRowsChanged(console.cursor.row, console.cursor.row + 1);
}

CursorShape cursorShape() { return console.shape; }

void setCursorShape(CursorShape shape) {
    console.shape = shape;
    markTextRowsChanged(console.cursor.row, console.cursor.row + 1);
}

VideoMode videoMode() { return console.mode; }

void setVideoMode(VideoMode mode) {
    console.mode = mode;
    console.cells.fill(Cell{' ', 0x07});
    console.cursor = CellPosition{};
    console.shape = CursorShape::underline;
    // A set of the program's own takes precedence; otherwise the standard set is used at the
    // adapter's height, such as 14 for an EGA.
    console.inForce = console.modeSetGlyphs != nullptr
                          ? console.modeSetGlyphs
                          : &standardGlyphSet(standardGlyphHeight(machineConfig().adapter));
    setGraphicsShown(false);
}

void setTextModeGlyphs(const GlyphSet* glyphs) { console.modeSetGlyphs = glyphs; }

const GlyphSet& glyphsInForce() { return *console.inForce; }

const std::array<Cell, textColumns * textRows>& textBuffer() { return console.cells; }

}  // namespace platform
