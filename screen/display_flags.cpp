/*
 * Holds both display flags in one file-local record that only these accessors read and set.
 */
#include "screen/display_flags.h"

namespace screen {

namespace {

DisplayFlags flags;

}  // namespace

bool glyphMode() { return flags.glyphMode; }
void setGlyphMode(bool on) { flags.glyphMode = on; }
bool colourDisplay() { return flags.colourDisplay; }
void setColourDisplay(bool on) { flags.colourDisplay = on; }

// Reads the glyph flag at each call, so the frame style follows any later change.
std::uint8_t windowFrameStyle() { return flags.glyphMode ? 4 : 1; }

}  // namespace screen
