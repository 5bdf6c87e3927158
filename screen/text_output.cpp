/*
 * Writes text into console cells through platform::writeCell, either relative to the inside of the
 * innermost open window or at 1-based screen positions. writeAt and writeScreen both run walkText,
 * which acts on the control bytes and hands each other byte to putCell or putScreenCell. Those two
 * drop any cell outside their area by returning -1 and writing nothing. The window functions ask
 * innermostWindow on every call, so they always write into whichever window was opened last.
 */
#include "screen/text_output.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "platform/sound.h"
#include "platform/text_console.h"
#include "screen/text_window.h"

namespace screen {

namespace {

constexpr std::uint8_t statusAttribute = 0x30;
constexpr std::uint8_t desktopCharacter = 0xB0;
constexpr std::uint8_t desktopAttribute = 0x07;
// A 1-based row, as putScreenCell takes it.
constexpr int statusRow = 25;

// Walks a text with its control bytes from (x, y), handing each character
// cell to `put`. Column and row are 8-bit, as the positions they model.
template <typename Put>
void walkText(int x, int y, const char* text, Put put) {
    // The position wraps at 8 bits: a step back from column 0 gives 255, which the cell functions
    // then drop as outside their area.
    auto column = static_cast<std::uint8_t>(x);
    auto row = static_cast<std::uint8_t>(y);
    for (const char* at = text; *at != '\0'; ++at) {
        const auto byte = static_cast<std::uint8_t>(*at);
        switch (byte) {
            case 7:
                platform::bell();
                break;
            case 8:
                --column;
                break;
            case 9:
                // Moves to the next multiple of 5, always at least one step: column 7 gives
                // 7/5*5+5 = 10, and column 10 gives 15.
                column = static_cast<std::uint8_t>(column / 5 * 5 + 5);
                break;
            case 10:
                ++row;
                break;
            case 13:
                // Returns to the starting column x, not to 0, and leaves the row alone, so "\r\n"
                // starts the next row under the first character.
                column = static_cast<std::uint8_t>(x);
                break;
            default:
                // Every other byte, including 0 to 6, 11, 12 and 14 to 31, is drawn as its glyph.
                put(column, row, byte);
                ++column;
                break;
        }
    }
}

}  // namespace

// x and y count from 0 inside the window, while the window's edges are 1-based inclusive screen
// columns and rows. For left 10 and right 20, the inside is 9 wide when framed (columns 11 to 19)
// and 11 wide when not.
int putCell(int x, int y, std::uint8_t attribute, std::uint8_t character) {
    const TextWindow* window = innermostWindow();
    // With no window open nothing is written; text on the bare screen has to go through
    // putScreenCell.
    if (window == nullptr || x < 0 || y < 0) return -1;
    const int width = window->right - window->left + (window->framed() ? -1 : 1);
    const int height = window->bottom - window->top + (window->framed() ? -1 : 1);
    if (x >= width || y >= height) return -1;
    const int offset = window->framed() ? 1 : 0;
    platform::writeCell({window->left + offset + x - 1, window->top + offset + y - 1}, {character, attribute});
    return 1;
}

void writeAt(int x, int y, std::uint8_t attribute, const char* text) {
    walkText(x, y, text, [attribute](int column, int row, std::uint8_t c) { putCell(column, row, attribute, c); });
}

// vsnprintf keeps at most 99 characters and the terminating zero, so a longer result is cut off
// before any control byte past that point is seen.
void printAt(int x, int y, std::uint8_t attribute, const char* format, ...) {
    std::array<char, 100> buffer{};
    va_list values;
    va_start(values, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, values);
    va_end(values);
    writeAt(x, y, attribute, buffer.data());
}

// The text is clipped only to the screen, not to the window, so a long title runs over the corner
// and beyond it.
void writeTitle(int edge, int offset, std::uint8_t attribute, const char* text) {
    const TextWindow* window = innermostWindow();
    if (window == nullptr) return;
    const int row = edge != 0 ? window->top : window->bottom;
    int column = window->left + offset;
    for (const char* at = text; *at != '\0'; ++at) {
        putScreenCell(column++, row, attribute, static_cast<std::uint8_t>(*at));
    }
}

// Counts from one column and one row inside the window's corner, which is the inside of a framed
// window. Nothing is clipped, so the caller must keep y, x and x + length within the window.
void paintRowAttribute(int x, int y, int length, std::uint8_t attribute) {
    const TextWindow* window = innermostWindow();
    if (window == nullptr) return;
    const int row = window->top + 1 + y;
    for (int column = window->left + 1 + x; column < window->left + 1 + x + length; ++column) {
        const platform::CellPosition position{column - 1, row - 1};
        platform::Cell cell = platform::readCell(position);
        cell.attribute = attribute;
        platform::writeCell(position, cell);
    }
}

// The column range is 1 to textColumns and the row range is 1 to textRows, both inclusive.
int putScreenCell(int column, int row, std::uint8_t attribute, std::uint8_t character) {
    if (column < 1 || column > platform::textColumns || row < 1 || row > platform::textRows) return -1;
    platform::writeCell({column - 1, row - 1}, {character, attribute});
    return 1;
}

void writeScreen(int column, int row, std::uint8_t attribute, const char* text) {
    walkText(column, row, text,
             [attribute](int c, int r, std::uint8_t character) { putScreenCell(c, r, attribute, character); });
}

void setStatusLine(const char* text) { writeScreen(1, statusRow, statusAttribute, text); }

void clearStatusLine() {
    // Covers the whole row, not only the width of the last status text.
    for (int column = 1; column <= platform::textColumns; ++column) {
        putScreenCell(column, statusRow, desktopAttribute, desktopCharacter);
    }
}

}  // namespace screen
