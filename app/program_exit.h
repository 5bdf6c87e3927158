#pragma once
// The way out of the program for every ending but Quit's: what start-up
// changed is undone first (the standard glyph set back, the keyboard layer
// off, the cursor visible).

namespace app {

[[noreturn]] void exitProgram(int status);

}  // namespace app
