#pragma once
// The notation shared by every drawing catalogue, so that a table row reads
// like the catalogue's own "x1,y1–x2,y2" and "text" x,y:
//   line(200,240, 302,240)   label("C", 313,232)   labelX3(" O ", 286,126)
// Each catalogue's own notation header adds what only it needs (family
// templates, ring outlines) and brings these names into its namespace.

#include <cstdint>

#include "formula/formula_drawing.h"

namespace formula::catalogue_notation {

constexpr Line line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) { return {{x1, y1}, {x2, y2}}; }

// A label at magnification 2, the formula screen's usual size (a list headed
// Labels).
constexpr Label label(const char* text, std::int16_t x, std::int16_t y) { return {text, {x, y}, 2}; }

// A label at magnification 3 (a list headed Labels ×3).
constexpr Label labelX3(const char* text, std::int16_t x, std::int16_t y) { return {text, {x, y}, 3}; }

}  // namespace formula::catalogue_notation
