/*
 * Builds the indexed picture of the display as it shows now. A graphics screen lends its
 * framebuffer of pixel values with the graphics palette, read in place. A text screen is rendered
 * into a buffer that the picture owns, each standard colour drawn as its own number, so the
 * rendered values are already pixel values of the standard palette.
 */
#include "host/pictures/indexed_picture.h"

#include "platform/display.h"
#include "platform/graphics_screen.h"

namespace pictures {

namespace {

// Each standard colour rendered as its own number.
constexpr platform::ColourValues colourNumbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

// Each pixel value is looked up through the screen's palette entry into the standard palette.
Palette graphicsPalette() {
    Palette palette{};
    for (std::uint8_t value = 0; value < 16; ++value)
        palette[value] = platform::standardPalette[platform::paletteEntry(value)];
    return palette;
}

IndexedPicture pictureOfDisplay(platform::BlinkPhase phase) {
    const platform::DisplaySize size = platform::displaySize();
    IndexedPicture picture;
    picture.width = size.width;
    picture.height = size.height;
    if (platform::showingGraphics()) {
        // The graphics screen holds pixel values 0..15 already.
        picture.pixels = platform::framebuffer();
        picture.palette = graphicsPalette();
        return picture;
    }
    // One 32-bit value per pixel from the renderer, narrowed to bytes below; the span then points
    // into ownPixels, whose buffer a move keeps.
    std::vector<std::uint32_t> numbers(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    platform::renderDisplay(numbers, phase, colourNumbers);
    picture.ownPixels.assign(numbers.begin(), numbers.end());
    picture.pixels = picture.ownPixels;
    picture.palette = platform::standardPalette;
    return picture;
}

}  // namespace pictures
