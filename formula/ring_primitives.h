#pragma once
// The four ring outlines of the formula screen, each in three sizes, with an
// optional inscribed circle for an aromatic ring. For any size but 1, 2 and 3
// they draw nothing.

#include <cstdint>

#include "formula/formula_drawing.h"

namespace formula {

// Six-membered ring with vertical sides; anchor the lower-left vertex.
void drawHexagon(std::int16_t x, std::int16_t y, std::int16_t size, std::int16_t circle);
// Six-membered ring with horizontal top and bottom; anchor the left vertex.
void drawFlatHexagon(std::int16_t x, std::int16_t y, std::int16_t size, std::int16_t circle);
// Five-membered ring: the hexagon without its bottom vertex; anchor the lower-left vertex.
void drawPentagon(std::int16_t x, std::int16_t y, std::int16_t size, std::int16_t circle);
// Five-membered ring: the hexagon without its top vertex; anchor the lower-left vertex.
void drawInvertedPentagon(std::int16_t x, std::int16_t y, std::int16_t size, std::int16_t circle);

// The primitive of a ring step.
void drawRing(const Ring& ring);

}  // namespace formula
