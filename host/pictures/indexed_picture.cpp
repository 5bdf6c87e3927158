#include "host/pictures/indexed_picture.h"

#include "platform/display.h"
#include "platform/graphics_screen.h"

namespace pictures {

namespace {

// The standard colour number of a rendered text pixel. Text screens show
// only the 16 standard colours; runs of one colour are the rule, so the
// last match is tried first.
std::uint8_t standardColourNumber(std::uint32_t rgb, std::uint8_t& lastMatch) {
    if (platform::standardPalette[lastMatch] == rgb) return lastMatch;
    for (std::uint8_t number = 0; number < 16; ++number) {
        if (platform::standardPalette[number] == rgb) {
            lastMatch = number;
            return number;
        }
    }
    return 0;
}

}  // namespace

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
    picture.ownPixels.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    std::vector<std::uint32_t> rgb(picture.ownPixels.size());
    platform::renderDisplay(rgb, phase);
    std::uint8_t lastMatch = 0;
    for (std::size_t i = 0; i < rgb.size(); ++i) picture.ownPixels[i] = standardColourNumber(rgb[i], lastMatch);
    picture.pixels = picture.ownPixels;
    picture.palette = platform::standardPalette;
    return picture;
}

}  // namespace pictures
