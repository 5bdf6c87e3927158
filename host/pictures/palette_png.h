#pragma once
// The display's pictures as palette PNGs: 4 bits per pixel, the palette the
// 16 colours the pixel values show, the rows unfiltered.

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
