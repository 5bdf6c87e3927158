#pragma once
// The patterned background the text screens are built on: a window over the
// whole screen, without frame, painted with the light-shade pattern (0xB0 in
// light grey on black).

#include "screen/text_window.h"

namespace screen {

constexpr Rect wholeScreen{1, 1, 80, 25};

// Opens the background window and paints the pattern.
void openBackground();
// Paints the background pattern over the innermost window.
void paintBackground();

}  // namespace screen
