#pragma once
// Every structural formula the program can draw, known by its title.

#include <span>
#include <string_view>

#include "formula/formula_drawing.h"

namespace formula {

// Alkanes and their derivatives, small inorganic and carbonyl molecules, and
// two small rings drawn from single lines (67 drawings).
std::span<const FormulaDrawing> openChainDrawings();
// Rings, aromatics and heterocycles (48 drawings).
std::span<const FormulaDrawing> ringSystemDrawings();
// The large polycyclic natural products (12 drawings).
std::span<const FormulaDrawing> naturalProductDrawings();

// The drawing with this title, or nullptr.
const FormulaDrawing* drawingTitled(std::string_view title);

}  // namespace formula
