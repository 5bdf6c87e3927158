#pragma once
// Every text-output operation: cells, strings and formatted text at 0-based
// positions inside the innermost window, titles on its frame, recoloured runs
// of cells, and writing at 1-based screen positions (the status line).
//
// Texts are zero-terminated byte strings in the Kamenický code page. In
// written texts, byte 7 sounds the bell, 8 steps back, 9 tabs to the next
// multiple of 5, 10 goes one row down and 13 back to the starting column.

#include <cstdint>

namespace screen {

// Writes one cell inside the innermost window: 1, or -1 outside its inside.
int putCell(int x, int y, std::uint8_t attribute, std::uint8_t character);
void writeAt(int x, int y, std::uint8_t attribute, const char* text);
// printf-style formatting into a 100-byte buffer (longer results are cut),
// then writeAt.
void printAt(int x, int y, std::uint8_t attribute, const char* format, ...) __attribute__((format(printf, 4, 5)));
// Writes on the frame row of the innermost window (top row when edge is
// non-zero, bottom row when 0), from screen column left + offset.
void writeTitle(int edge, int offset, std::uint8_t attribute, const char* text);
// Gives `length` cells of the window's inside row y from column x a new
// attribute, keeping their characters.
void paintRowAttribute(int x, int y, int length, std::uint8_t attribute);

// Writes at a 1-based screen position: 1, or -1 outside the screen.
int putScreenCell(int column, int row, std::uint8_t attribute, std::uint8_t character);
void writeScreen(int column, int row, std::uint8_t attribute, const char* text);

// The help line on row 25, black on cyan.
void setStatusLine(const char* text);
// Row 25 becomes the desktop pattern.
void clearStatusLine();

}  // namespace screen
