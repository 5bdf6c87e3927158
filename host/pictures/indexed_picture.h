#pragma once
// What the display shows as a picture of at most 16 colours: a pixel value
// per pixel and the colour each value shows. Both the PNG and the SVG
// pictures are written from this form.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/display_render.h"

namespace pictures {

// The colour (0xRRGGBB) that each pixel value 0..15 shows.
using Palette = std::array<std::uint32_t, 16>;

// Moved, never copied: `pixels` may point into `ownPixels`.
struct IndexedPicture {
    IndexedPicture() = default;
    IndexedPicture(IndexedPicture&&) = default;
    IndexedPicture& operator=(IndexedPicture&&) = default;
    IndexedPicture(const IndexedPicture&) = delete;
    IndexedPicture& operator=(const IndexedPicture&) = delete;

    int width = 0;
    int height = 0;
    // The values 0..15, row by row: the graphics screen's own, read where
    // they are, or `ownPixels`.
    std::span<const std::uint8_t> pixels;
    std::vector<std::uint8_t> ownPixels;  // a text screen's, which no screen holds
    Palette palette{};
};

// The display as it shows now: a graphics screen keeps its own pixel values
// and palette (value 0 the background); a text screen is numbered by the 16
// standard colours.
IndexedPicture pictureOfDisplay(platform::BlinkPhase phase);

// The palette of the graphics screen: what each pixel value shows.
Palette graphicsPalette();

}  // namespace pictures
