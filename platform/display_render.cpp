#include "platform/display_render.h"

#include <bit>
#include <cstring>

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
CellColours colourTextColours(std::uint8_t attribute, bool blinkingOn, const ColourValues& colours) {
    const std::uint32_t background = colours[(attribute >> 4) & 0x07];
    const bool hidden = (attribute & 0x80) != 0 && !blinkingOn;
    return {hidden ? background : colours[attribute & 0x0F], background, false};
}

// The monochrome display knows normal, bright, reverse, underline and
// invisible rather than colours.
CellColours monoTextColours(std::uint8_t attribute, bool blinkingOn, const ColourValues& colours) {
    const std::uint32_t black = colours[0];
    const std::uint32_t normal = colours[7];
    const std::uint32_t bright = colours[15];
    const bool hidden = (attribute & 0x80) != 0 && !blinkingOn;
    if ((attribute & 0x77) == 0x70) return {hidden ? normal : black, normal, false};
    if ((attribute & 0x77) == 0x00) return {black, black, false};
    const std::uint32_t foreground = (attribute & 0x08) != 0 ? bright : normal;
    return {hidden ? black : foreground, black, (attribute & 0x07) == 0x01};
}

// Two neighbouring pixels of a glyph's line, by their two bits (the left
// pixel's the higher): the pixel pairs of one cell's colours, stored two
// pixels at a time.
using PixelPairs = std::array<std::uint64_t, 4>;

PixelPairs pixelPairs(const CellColours& shown) {
    PixelPairs pairs{};
    for (unsigned bits = 0; bits < 4; ++bits) {
        const std::uint64_t left = (bits & 2) != 0 ? shown.foreground : shown.background;
        const std::uint64_t right = (bits & 1) != 0 ? shown.foreground : shown.background;
        pairs[bits] = std::endian::native == std::endian::little ? left | right << 32 : left << 32 | right;
    }
    return pairs;
}

// The eight pixels of a glyph's line, its bits from the left.
void putGlyphLine(std::uint32_t* out, std::uint8_t bits, const PixelPairs& pairs) {
    std::memcpy(out, &pairs[bits >> 6], 8);
    std::memcpy(out + 2, &pairs[(bits >> 4) & 3], 8);
    std::memcpy(out + 4, &pairs[(bits >> 2) & 3], 8);
    std::memcpy(out + 6, &pairs[bits & 3], 8);
}

// Picture rows [first, end) into `out`, which holds those rows alone. The
// colours and glyphs of a text row's cells are looked up once for all its
// picture rows.
void renderText(std::uint32_t* out, BlinkPhase phase, int first, int end, const ColourValues& colours) {
    const GlyphSet& glyphs = glyphsInForce();
    const int height = glyphs.height;
    const bool mono = videoMode() == VideoMode::monoText;
    const CellPosition cursor = cursorPosition();
    const bool showCursor = cursorShape() == CursorShape::underline && phase.cursorOn;
    // The cursor covers the two scan lines above the bottom one (the last two on 8-line glyphs).
    const int cursorTop = height > 8 ? height - 3 : height - 2;
    const auto& cells = textBuffer();
    std::array<PixelPairs, textColumns> pairs{};
    std::array<const std::uint8_t*, textColumns> glyphLines{};
    std::array<bool, textColumns> underlined{};
    int rowLookedUp = -1;
    for (int y = first; y < end; ++y) {
        const int row = y / height;
        const int line = y % height;  // of the glyphs
        if (row != rowLookedUp) {
            for (int column = 0; column < textColumns; ++column) {
                const Cell cell = cells[static_cast<std::size_t>(row * textColumns + column)];
                const CellColours shown = mono ? monoTextColours(cell.attribute, phase.blinkingOn, colours)
                                               : colourTextColours(cell.attribute, phase.blinkingOn, colours);
                pairs[static_cast<std::size_t>(column)] = pixelPairs(shown);
                glyphLines[static_cast<std::size_t>(column)] = glyphs.glyph(cell.character).data();
                underlined[static_cast<std::size_t>(column)] = shown.underline;
            }
            rowLookedUp = row;
        }
        // The glyphs' line, with underlines and the cursor drawn over it.
        std::array<std::uint8_t, textColumns> lineBits{};
        for (std::size_t at = 0; at < textColumns; ++at) lineBits[at] = glyphLines[at][line];
        if (line == height - 1) {
            for (std::size_t at = 0; at < textColumns; ++at) {
                if (underlined[at]) lineBits[at] = 0xFF;
            }
        }
        if (showCursor && cursor.row == row && line >= cursorTop && line <= cursorTop + 1 && cursor.column >= 0 &&
            cursor.column < textColumns) {
            lineBits[static_cast<std::size_t>(cursor.column)] = 0xFF;
        }
        for (std::size_t at = 0; at < textColumns; ++at, out += glyphWidth) putGlyphLine(out, lineBits[at], pairs[at]);
    }
}

// Picture rows [first, end) into `out`, which holds those rows alone.
void renderGraphics(std::uint32_t* out, int first, int end, const ColourValues& colours) {
    const auto& screen = framebuffer();
    std::array<std::uint32_t, 16> shown{};
    for (std::uint8_t value = 0; value < 16; ++value) shown[value] = colours[paletteEntry(value)];
    const auto stop = static_cast<std::size_t>(end * graphicsWidth);
    for (auto i = static_cast<std::size_t>(first * graphicsWidth); i < stop; ++i) *out++ = shown[screen[i] & 0x0F];
}

}  // namespace

DisplaySize displaySize() {
    if (showingGraphics()) return {graphicsWidth, graphicsHeight};
    return {textColumns * glyphWidth, textRows * glyphsInForce().height};
}

void renderDisplay(std::span<std::uint32_t> pixels, BlinkPhase phase, const ColourValues& colours) {
    renderDisplayRows(pixels, phase, {0, displaySize().height}, colours);
}

void renderDisplayRows(std::span<std::uint32_t> pixels, BlinkPhase phase, RowRange rows, const ColourValues& colours) {
    const DisplaySize size = displaySize();
    if (rows.begin < 0 || rows.end > size.height || rows.empty()) return;
    if (pixels.size() < static_cast<std::size_t>(size.width) * static_cast<std::size_t>(rows.end - rows.begin)) return;
    if (showingGraphics()) {
        renderGraphics(pixels.data(), rows.begin, rows.end, colours);
    } else {
        renderText(pixels.data(), phase, rows.begin, rows.end, colours);
    }
}

}  // namespace platform
