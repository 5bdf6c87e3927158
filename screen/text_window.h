#pragma once
// Framed, optionally shadowed text windows on a stack. Opening a window saves
// the cells it covers; closing it puts them back, so boxes can be stacked over
// lists, menus over the desktop, without the layer below redrawing.
//
// Window rectangles are 1-based screen positions with the frame included.
// All text output goes to the innermost window (text_output.h).

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/text_console.h"

namespace screen {

// A frame style selects eight frame characters; 0 means no frame.
using FrameStyle = std::uint8_t;

// A window's rectangle: left, top, right and bottom, 1-based screen
// positions with the frame included.
struct Rect {
    std::uint8_t left = 0;
    std::uint8_t top = 0;
    std::uint8_t right = 0;
    std::uint8_t bottom = 0;
};

// How a window looks: the attribute its inside opens with, its frame and its
// shadow. The default is a bare window, its inside black.
struct WindowLook {
    std::uint8_t interiorAttribute = 0;
    FrameStyle frameStyle = 0;
    std::uint8_t frameAttribute = 0;
    bool shadow = false;
    std::uint8_t shadowAttribute = 0;
};

struct TextWindow {
    std::uint8_t top = 0;
    std::uint8_t left = 0;
    std::uint8_t bottom = 0;
    std::uint8_t right = 0;
    std::unique_ptr<platform::Cell[]> savedScreen;  // the cells under the window and its shadow
    std::uint16_t savedCells = 0;                   // how many
    std::uint8_t savedCursorColumn = 1;             // cursor in the output region, kept while a child is open
    std::uint8_t savedCursorRow = 1;
    FrameStyle frameStyle = 0;
    std::unique_ptr<TextWindow> parent;  // the window that was innermost when this one opened
    std::uint8_t interiorAttribute = 0;
    bool hasShadow = false;

    bool framed() const { return frameStyle != 0; }
};

// Opens a window over the given rectangle and makes it innermost. Returns
// nullptr (and changes nothing) when memory runs out.
TextWindow* openWindow(Rect rect, WindowLook look);
// Closes the innermost window, restoring what lay under it: 1, or -1 when no
// window is open.
int closeWindow();
// Paints the inside of the innermost window: 1, 0 when memory runs out.
int fillWindow(std::uint8_t character, std::uint8_t attribute);

// The innermost window, or nullptr.
TextWindow* innermostWindow();
int openWindowCount();

// The output region of the innermost window (its interior if framed, its
// rectangle if not; the whole screen without a window), 1-based screen cells.
struct Region {
    int left = 1;
    int top = 1;
    int right = platform::textColumns;
    int bottom = platform::textRows;
};
Region outputRegion();

// A screen cell (0-based column and row, as the pointer gives it) as a place
// in the output region of the innermost window, 0-based from its first
// cell; none outside the region.
struct RegionPoint {
    int column = 0;
    int row = 0;
};
std::optional<RegionPoint> pointInRegion(int screenColumn, int screenRow);

// The text cursor, relative to the output region (1-based).
void moveCursor(int column, int row);
int cursorColumn();
int cursorRow();
void hideCursor();
void showCursor();  // the normal underline shape

// Forgets every window without restoring the screen: a fresh start.
void resetWindows();

}  // namespace screen
