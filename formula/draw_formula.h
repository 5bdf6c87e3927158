#pragma once
// Performing a structural formula on the formula screen.

#include "formula/formula_drawing.h"

namespace formula {

// Sets up the state every drawing relies on, on a freshly started graphics
// screen: drawing colour 15 (white) on background 2 (green), the 8x8 font
// horizontal at magnification 2, left and top justification.
void prepareFormulaScreen();

// Draws the rings, lines and labels of the drawing, then its title at
// magnification 2; the magnification is 2 afterwards.
void drawFormula(const FormulaDrawing& drawing);

}  // namespace formula
