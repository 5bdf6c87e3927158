#pragma once
// The text screens and the ways out of them. While the text screens run, the
// program's glyph set (in glyph mode) and the Czech keyboard layer are in
// force; the graphics screens and the program's end put both away.

namespace screen {

// Into the text screens: the program's glyph set installed in glyph mode
// (glyph mode ends when the adapter cannot load it; the screen clears), the
// keyboard layer on.
void enterTextScreens();
// Out of them, before graphics: the standard glyph set back in glyph mode
// (the screen clears), the keyboard layer off.
void leaveTextScreens();

// The way out of the program: what start-up changed is undone first (the
// standard glyph set back, the keyboard layer off, the cursor visible).
[[noreturn]] void exitProgram(int status);

}  // namespace screen
