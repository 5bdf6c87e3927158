#pragma once
// Performing a structural formula on the formula screen.

#include <string>
#include <string_view>

#include "formula/formula_drawing.h"

namespace formula {

// Sets up the state every drawing relies on, on a freshly started graphics
// screen: drawing colour 15 (white) on background 2 (green), the 8x8 font
// horizontal at magnification 2, left and top justification.
void prepareFormulaScreen();

// Draws the rings, lines and labels of the drawing, then its title in the
// language in use at magnification 2; the magnification is 2 afterwards.
void drawFormula(const FormulaDrawing& drawing);

// A drawing's title as the catalogues know it (context "title"): the
// graphics font's letters of the English title in UTF-8, its 0xE1 as β.
std::string catalogueTitle(std::string_view title);

}  // namespace formula
