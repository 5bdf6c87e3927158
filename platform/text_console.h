#pragma once
// The PC's text display: 80x25 cells of (character, attribute) that the
// program reads and writes directly, the hardware text cursor, the video mode,
// and the glyph set the text modes show.

#include <array>
#include <cstdint>
#include <span>

#include "platform/glyph_set.h"

namespace platform {

constexpr int textColumns = 80;
constexpr int textRows = 25;

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Text video modes the program meets: 80x25 colour text and monochrome text.
enum class VideoMode : std::uint8_t { colourText = 3, monoText = 7 };

enum class CursorShape : std::uint8_t { hidden, underline };

// 0-based cell position, column 0..79, row 0..24.
struct CellPosition {
    int column = 0;
    int row = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// A rectangle of cells, 0-based and inclusive on all sides.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    int cellCount() const { return width() * height(); }
};

Cell readCell(CellPosition position);
// Positions outside the screen are ignored.
void writeCell(CellPosition position, Cell cell);

// Copies a rectangle of cells out, row by row, into `cells` (which must hold
// rect.cellCount() cells), or back from it. Cells of the rectangle that lie
// outside the screen are skipped in both directions.
void copyCellsOut(const CellRect& rect, std::span<Cell> cells);
void copyCellsIn(const CellRect& rect, std::span<const Cell> cells);

CellPosition cursorPosition();
void setCursorPosition(CellPosition position);
CursorShape cursorShape();
void setCursorShape(CursorShape shape);

VideoMode videoMode();
// Sets the text mode (again): the screen is cleared to spaces in attribute
// 0x07, the cursor goes home with its normal shape, the graphics screen (if
// shown) gives way to text, and the glyph set chosen by setTextModeGlyphs is
// loaded.
void setVideoMode(VideoMode mode);

// Chooses the glyph set that text-mode sets load from now on: a set of the
// program's own, or nullptr for the adapter's standard set. Nothing changes on
// the display until the next setVideoMode.
void setTextModeGlyphs(const GlyphSet* glyphs);
// The glyph set the text display shows now.
const GlyphSet& glyphsInForce();

// The whole text buffer, for hosts that show or dump it.
const std::array<Cell, textColumns * textRows>& textBuffer();

}  // namespace platform
