#include "platform/display_render.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"

namespace platform {

// clang-format off
const std::array<std::uint32_t, 16> standardPalette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,  // 0..7
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,  // 8..15
};
// clang-format on

namespace {

constexpr int glyphWidth = 8;

struct CellColours {
    std::uint32_t foreground = 0;
    std::uint32_t background = 0;
    bool underline = false;
};

// Colour text: low nibble foreground, bits 4-6 background, bit 7 blink.
CellColours colourTextColours(std::uint8_t attribute, bool blinkingOn) {
    const std::uint32_t background = standardPalette[(attribute >> 4) & 0x07];
    const bool hidden = (attribute & 0x80) != 0 && !blinkingOn;
    return {hidden ? background : standardPalette[attribute & 0x0F], background, false};
}

// The monochrome display knows normal, bright, reverse, underline and
// invisible rather than colours.
CellColours monoTextColours(std::uint8_t attribute, bool blinkingOn) {
    const std::uint32_t black = standardPalette[0];
    const std::uint32_t normal = standardPalette[7];
    const std::uint32_t bright = standardPalette[15];
    const bool hidden = (attribute & 0x80) != 0 && !blinkingOn;
    if ((attribute & 0x77) == 0x70) return {hidden ? normal : black, normal, false};
    if ((attribute & 0x77) == 0x00) return {black, black, false};
    const std::uint32_t foreground = (attribute & 0x08) != 0 ? bright : normal;
    return {hidden ? black : foreground, black, (attribute & 0x07) == 0x01};
}

// Text rows [firstRow, endRow).
void renderText(std::span<std::uint32_t> pixels, BlinkPhase phase, int firstRow, int endRow) {
    const GlyphSet& glyphs = glyphsInForce();
    const int height = glyphs.height;
    const int width = textColumns * glyphWidth;
    const bool mono = videoMode() == VideoMode::monoText;
    const CellPosition cursor = cursorPosition();
    const bool showCursor = cursorShape() == CursorShape::underline && phase.cursorOn;
    // The cursor covers the two scan lines above the bottom one (the last two on 8-line glyphs).
    const int cursorTop = height > 8 ? height - 3 : height - 2;
    const auto& cells = textBuffer();
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = 0; column < textColumns; ++column) {
            const Cell cell = cells[static_cast<std::size_t>(row * textColumns + column)];
            const CellColours colours = mono ? monoTextColours(cell.attribute, phase.blinkingOn)
                                             : colourTextColours(cell.attribute, phase.blinkingOn);
            const std::span<const std::uint8_t> glyph = glyphs.glyph(cell.character);
            const bool cursorHere = showCursor && cursor.row == row && cursor.column == column;
            for (int y = 0; y < height; ++y) {
                std::uint8_t bits = glyph[static_cast<std::size_t>(y)];
                if (colours.underline && y == height - 1) bits = 0xFF;
                if (cursorHere && y >= cursorTop && y <= cursorTop + 1) bits = 0xFF;
                std::uint32_t* out = &pixels[static_cast<std::size_t>((row * height + y) * width + column * glyphWidth)];
                for (int x = 0; x < glyphWidth; ++x) {
                    out[x] = (bits & (0x80 >> x)) != 0 ? colours.foreground : colours.background;
                }
            }
        }
    }
}

// Pixel rows [firstRow, endRow).
void renderGraphics(std::span<std::uint32_t> pixels, int firstRow, int endRow) {
    const auto& screen = framebuffer();
    std::array<std::uint32_t, 16> shown{};
    for (std::uint8_t value = 0; value < 16; ++value) shown[value] = standardPalette[paletteEntry(value)];
    const auto end = static_cast<std::size_t>(endRow * graphicsWidth);
    for (auto i = static_cast<std::size_t>(firstRow * graphicsWidth); i < end; ++i) {
        pixels[i] = shown[screen[i] & 0x0F];
    }
}

}  // namespace

DisplaySize displaySize() {
    if (showingGraphics()) return {graphicsWidth, graphicsHeight};
    return {textColumns * glyphWidth, textRows * glyphsInForce().height};
}

void renderDisplay(std::span<std::uint32_t> pixels, BlinkPhase phase) {
    renderDisplayRows(pixels, phase, {0, displaySize().height});
}

void renderDisplayRows(std::span<std::uint32_t> pixels, BlinkPhase phase, RowRange rows) {
    const DisplaySize size = displaySize();
    if (pixels.size() < static_cast<std::size_t>(size.width * size.height)) return;
    const int first = std::max(rows.begin, 0);
    const int end = std::min(rows.end, size.height);
    if (first >= end) return;
    if (showingGraphics()) {
        renderGraphics(pixels, first, end);
    } else {
        const int glyphHeight = glyphsInForce().height;
        renderText(pixels, phase, first / glyphHeight, (end + glyphHeight - 1) / glyphHeight);
    }
}

}  // namespace platform
