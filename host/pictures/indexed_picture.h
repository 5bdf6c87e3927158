#pragma once
// What the display shows as a picture of at most 16 colours: a pixel value
// per pixel and the colour each value shows. Both the PNG and the SVG
// pictures are written from this form.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display_render.h"

namespace pictures {

// The colour (0xRRGGBB) that each pixel value 0..15 shows.
using Palette = std::array<std::uint32_t, 16>;

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // values 0..15, row by row
    Palette palette{};
};

// The display as it shows now: a graphics screen keeps its own pixel values
// and palette (value 0 the background); a text screen is numbered by the 16
// standard colours.
IndexedPicture pictureOfDisplay(platform::BlinkPhase phase);

// The palette of the graphics screen: what each pixel value shows.
Palette graphicsPalette();

}  // namespace pictures
