#pragma once
// The video output stage: what the display shows, as RGB pixels, whether text
// (in the glyph set in force) or graphics. Shared by every host.

#include <array>
#include <cstdint>
#include <span>

namespace platform {

// The 16 standard EGA/VGA colours as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> standardPalette;

struct DisplaySize {
    int width = 0;
    int height = 0;
    friend bool operator==(const DisplaySize&, const DisplaySize&) = default;
};

// A range of the picture's pixel rows.
struct RowRange {
    int begin = 0;  // first row
    int end = 0;    // one past the last
    constexpr bool empty() const { return end <= begin; }
    friend bool operator==(const RowRange&, const RowRange&) = default;
};
// 640x480 for graphics; for text 8 * 80 by glyph height * 25.
DisplaySize displaySize();

struct BlinkPhase {
    bool cursorOn = true;    // the text cursor is drawn (when it is not hidden)
    bool blinkingOn = true;  // characters with attribute bit 7 show their foreground
    friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// What each of the 16 standard colours is written as in a rendered picture:
// standardPalette gives 0xRRGGBB; a host may give its own pixel format, a
// picture file the colour numbers themselves.
using ColourValues = std::array<std::uint32_t, 16>;

// Renders the display into `pixels` (displaySize().width * height entries,
// row by row), each pixel its colour's value.
void renderDisplay(std::span<std::uint32_t> pixels, BlinkPhase phase, const ColourValues& colours = standardPalette);
// Renders picture rows [rows.begin, rows.end) alone into `pixels`, which
// holds those rows (displaySize().width entries each); nothing when the rows
// are not all on the picture.
void renderDisplayRows(std::span<std::uint32_t> pixels, BlinkPhase phase, RowRange rows,
                       const ColourValues& colours = standardPalette);

}  // namespace platform
