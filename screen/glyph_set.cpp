#include "screen/glyph_set.h"

namespace screen {

// The program's glyph bitmaps are not drawn yet: every adapter counts as one
// without loadable glyphs, so the plain display shows.
bool installGlyphSet() { return false; }

void restoreGlyphSet() {}

}  // namespace screen
