#pragma once
// Pictures for printing: the screen's colours turned dark on white.

#include "host/pictures/indexed_picture.h"

namespace pictures {

// What shows as the background (the colour of pixel value 0) becomes white;
// every other colour becomes black or the dark shade of its own colour.
Palette onPaper(const Palette& shown);

}  // namespace pictures
