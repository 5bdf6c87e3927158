#pragma once
// The formula screen: the structural formula of the substance under the
// cursor bar on the graphics screen, until a key brings the list back.

#include <string_view>

namespace organic {

// Enter in the list: shows the formula of the record at cursorPlace and
// rebuilds the background and the list as they were.
void showFormula();

// Draws the drawing of the best matching entry of the formula table for the
// record text, or nothing. Needs the prepared formula screen. Returns the
// drawing's title, or nullptr when nothing was drawn.
const char* drawFormulaFor(std::string_view recordText);

}  // namespace organic
