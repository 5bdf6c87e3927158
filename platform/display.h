#pragma once
// What the display shows: the text screen (platform/text_console.h) or the
// graphics screen (platform/graphics_screen.h), and numbers that tell hosts
// when anything shown has changed, and where.

#include <cstdint>

namespace platform {

// True while the display shows the graphics screen.
bool showingGraphics();

// Every change to what the display shows (cells, cursor, mode, glyphs,
// graphics pixels, the switch between the screens) advances this number, so a
// host can tell when to redraw.
std::uint64_t displayVersion();

// A change of the whole display (a mode, the glyph set, the palette, the
// switch between the screens).
void markDisplayChanged();
// A change of text rows [first, end) of the text screen, or of pixel rows
// [first, end) of the graphics screen; rows off the screen are ignored.
void markTextRowsChanged(int first, int end);
void markGraphicsRowsChanged(int first, int end);

// The display version of the last change of the whole display, of a text
// row, of a graphics pixel row: what changed after a version a host showed
// is what carries a later one.
std::uint64_t wholeDisplayChangedAt();
std::uint64_t textRowChangedAt(int row);
std::uint64_t graphicsRowChangedAt(int row);

}  // namespace platform
