#include "platform/graphics_screen.h"

#include "platform/machine_parts.h"
#include "platform/text_console.h"

namespace platform {

namespace {

std::array<std::uint8_t, graphicsWidth * graphicsHeight> pixels{};

bool onScreen(int x, int y) { return x >= 0 && x < graphicsWidth && y >= 0 && y < graphicsHeight; }

}  // namespace

void resetGraphicsScreen() { pixels.fill(0); }

void enterGraphics() {
    pixels.fill(0);
    setGraphicsShown(true);
}

void leaveGraphics() { setVideoMode(videoMode()); }

void putPixel(int x, int y, std::uint8_t colour) {
    if (!onScreen(x, y)) return;
    pixels[static_cast<std::size_t>(y * graphicsWidth + x)] = colour & 0x0F;
    markDisplayChanged();
}

std::uint8_t pixel(int x, int y) {
    return onScreen(x, y) ? pixels[static_cast<std::size_t>(y * graphicsWidth + x)] : 0;
}

void fillScreen(std::uint8_t colour) {
    pixels.fill(colour & 0x0F);
    markDisplayChanged();
}

const std::array<std::uint8_t, graphicsWidth * graphicsHeight>& framebuffer() { return pixels; }

}  // namespace platform
