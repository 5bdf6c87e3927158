#pragma once
// A graphics screen as vector graphics, built from its drawing operations:
// 640x480 user units, one unit a pixel of the screen. Lines, rectangles and
// circles are strokes one unit wide through the pixel centres; bars are
// filled rectangles; a text is one path of its glyphs' lit pixels, each an
// m x m square at magnification m, labelled with the text.

#include <span>
#include <string>

#include "graphics/operation_sink.h"
#include "host/pictures/indexed_picture.h"

namespace pictures {

std::string svgPicture(std::span<const graphics::Operation> operations, const Palette& palette);

}  // namespace pictures
