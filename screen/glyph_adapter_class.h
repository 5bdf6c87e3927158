#pragma once
// Display detection for the glyph set: whether the display adapter takes a
// loadable glyph set, and of which glyph height.

#include <cstdint>

namespace screen {

enum class AdapterClass : std::uint8_t {
    none,      // no loadable glyphs (CGA, or an adapter that answers no query)
    egaClass,  // 14 scan-line glyphs
    vgaClass,  // 16 scan-line glyphs (VGA, MCGA, PGA and unknown answers)
};

// The glyph height of the class: 14 or 16; 0 for none.
int glyphHeight(AdapterClass adapterClass);

// The class of a display-combination code of the active display; a code the
// table does not list keeps the class found before.
AdapterClass adapterClassOfCombination(std::uint8_t code, AdapterClass before);

// Asks the video services in turn: the display-combination code, then video
// addressing (VGA only), then the EGA information.
AdapterClass detectAdapterClass(AdapterClass before);

}  // namespace screen
