#pragma once
// The program's own text glyph set: display detection, installing the set
// for the text modes and giving the standard set back.

namespace screen {

// Detects the display adapter and makes the text modes show the program's
// glyph set of the right height; the mode is set again (the screen clears).
// False, with nothing changed, on an adapter without loadable glyphs.
bool installGlyphSet();
// Gives the text modes their standard glyph set back; the screen clears.
void restoreGlyphSet();

// Forgets the last detection, as at the program's start.
void resetGlyphSet();

}  // namespace screen
