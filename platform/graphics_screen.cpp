/*
 * Holds the 640x480 screen as one colour number (0 to 15) per pixel, row by row, and a 16-entry
 * palette that maps those numbers to standard colours when the display renders. Drawing calls
 * store colours modulo 16, note which rows may hold nonzero pixels, and stamp the rows they touch
 * through the display's change counter. A palette change stamps the whole display instead, since
 * every pixel of that number looks different.
 */
#include "platform/graphics_screen.h"

#include <algorithm>
#include <bitset>

#include "platform/display.h"
#include "platform/machine_parts.h"
#include "platform/text_console.h"

namespace platform {

namespace {

std::array<std::uint8_t, graphicsWidth * graphicsHeight> pixels{};
// Rows that may hold a pixel other than 0: clearing the screen need only
// touch those.
std::bitset<graphicsHeight> rowsInUse;

// A row is noted whenever anything is drawn in it, even colour 0, so a noted row may already be
// blank, while an unnoted row holds only 0.
void clearPixels() {
    for (int y = 0; y < graphicsHeight; ++y) {
        if (!rowsInUse[static_cast<std::size_t>(y)]) continue;
        std::uint8_t* row = &pixels[static_cast<std::size_t>(y * graphicsWidth)];
        std::fill(row, row + graphicsWidth, std::uint8_t{0});
    }
    rowsInUse.reset();
}

constexpr std::array<std::uint8_t, 16> identityPalette{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
std::array<std::uint8_t, 16> palette = identityPalette;

bool onScreen(int x, int y) { return x >= 0 && x < graphicsWidth && y >= 0 && y < graphicsHeight; }

}  // namespace

void resetGraphicsScreen() {
    clearPixels();
    palette = identityPalette;
}

// The screen is cleared before it is shown; the switch stamps the whole display, which covers the
// cleared pixels.
void enterGraphics() {
    resetGraphicsScreen();
    setGraphicsShown(true);
}

void leaveGraphics() { setVideoMode(videoMode()); }

void putPixel(int x, int y, std::uint8_t colour) {
    if (!onScreen(x, y)) return;
    pixels[static_cast<std::size_t>(y * graphicsWidth + x)] = colour & 0x0F;
    rowsInUse.set(static_cast<std::size_t>(y));
    markGraphicsRowsChanged(y, y + 1);
}

std::uint8_t pixel(int x, int y) {
    return onScreen(x, y) ? pixels[static_cast<std::size_t>(y * graphicsWidth + x)] : 0;
}

void fillScreen(std::uint8_t colour) {
    pixels.fill(colour & 0x0F);
    if ((colour & 0x0F) == 0) {
        rowsInUse.reset();
    } else {
        rowsInUse.set();
    }
    markGraphicsRowsChanged(0, graphicsHeight);
}

// Corners are inclusive: left -5 and right 3 clamp to columns 0 to 3, four pixels per row.
void fillRectangle(int left, int top, int right, int bottom, std::uint8_t colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, graphicsWidth - 1);
    bottom = std::min(bottom, graphicsHeight - 1);
    if (left > right || top > bottom) return;
    for (int y = top; y <= bottom; ++y) {
        std::uint8_t* row = &pixels[static_cast<std::size_t>(y * graphicsWidth)];
        std::fill(row + left, row + right + 1, static_cast<std::uint8_t>(colour & 0x0F));
        rowsInUse.set(static_cast<std::size_t>(y));
    }
    markGraphicsRowsChanged(top, bottom + 1);
}

void setPaletteEntry(std::uint8_t value, std::uint8_t colour) {
    palette[value & 0x0F] = colour & 0x0F;
    markDisplayChanged();
}

std::uint8_t paletteEntry(std::uint8_t value) { return palette[value & 0x0F]; }

const std::array<std::uint8_t, graphicsWidth * graphicsHeight>& framebuffer() { return pixels; }

}  // namespace platform
