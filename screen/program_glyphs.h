#pragma once
// The program's own text glyph set, in the two versions the display adapters
// take: 8x16 for VGA-class and 8x14 for EGA-class adapters.

#include "platform/glyph_set.h"

namespace screen {

// The version of the given glyph height: 14, or 16 for any other value.
const platform::GlyphSet& programGlyphSet(int height);

}  // namespace screen
