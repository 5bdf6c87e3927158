#pragma once
// The display's pictures as palette PNGs, the rows unfiltered: 4 bits per
// pixel with the 16 colours the pixel values show, or 1 bit per pixel with
// the colours used where a picture has no more than two (every formula).

#include <cstdint>
#include <vector>

#include "host/pictures/indexed_picture.h"

namespace pictures {

struct PngCompression {
    int level = 0;  // libdeflate's 0 (none) to 12 (smallest)
};

// What the pictures are written with, chosen by measuring the program's screens.
PngCompression chosenCompression();

// The PNG file's bytes; empty when the encoder failed.
std::vector<std::uint8_t> encodePalettePng(const IndexedPicture& picture,
                                           PngCompression compression = chosenCompression());

}  // namespace pictures
