#pragma once
// The desktop the text screens are built on: a window over the whole screen,
// without frame, painted with the desktop pattern.

#include "screen/text_window.h"

namespace screen {

constexpr Rect wholeScreen{1, 1, 80, 25};

// Opens the desktop window and paints the pattern.
void openDesktop();
// Paints the desktop pattern over the innermost window.
void paintDesktop();

}  // namespace screen
