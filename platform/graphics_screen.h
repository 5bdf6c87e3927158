#pragma once
// The 640x480 16-colour graphics screen and whether the display shows it.

#include <array>
#include <cstdint>

namespace platform {

constexpr int graphicsWidth = 640;
constexpr int graphicsHeight = 480;

// Switches the display to graphics; every pixel becomes colour 0 and the
// palette shows every colour number as itself.
void enterGraphics();
// Returns to the text mode that was active before, with the glyph set in
// force: the text screen comes back blank.
void leaveGraphics();

// Pixels outside the screen are ignored; colours are taken modulo 16.
void putPixel(int x, int y, std::uint8_t colour);
std::uint8_t pixel(int x, int y);
void fillScreen(std::uint8_t colour);
// Fills the rectangle with both corners included; what lies off the screen
// is dropped.
void fillRectangle(int left, int top, int right, int bottom, std::uint8_t colour);

// The palette of the graphics screen: which of the 16 standard colours each
// pixel value shows. Changing an entry changes at once every pixel of that
// value (the background colour is entry 0).
void setPaletteEntry(std::uint8_t value, std::uint8_t colour);
std::uint8_t paletteEntry(std::uint8_t value);

const std::array<std::uint8_t, graphicsWidth * graphicsHeight>& framebuffer();

}  // namespace platform
