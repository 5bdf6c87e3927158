#pragma once
// The two display flags settled at start-up and read by every text screen:
// whether the program's own glyph set is in use, and whether the display is
// a colour one.

#include <cstdint>

namespace screen {

struct DisplayFlags {
    // The program's own glyph set, frame style 4 and the glyph-mode texts;
    // otherwise the standard PC glyph set, frame style 1 and the plain texts.
    bool glyphMode = true;
    // Highlight attributes for a colour display; otherwise for the monochrome one.
    bool colourDisplay = true;
};

bool glyphMode();
void setGlyphMode(bool on);
bool colourDisplay();
void setColourDisplay(bool on);

// The frame style of every framed window: 4 in glyph mode, 1 otherwise.
std::uint8_t windowFrameStyle();

}  // namespace screen
