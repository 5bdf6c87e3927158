#include "screen/glyph_installation.h"

#include "platform/text_console.h"
#include "screen/glyph_adapter_class.h"
#include "screen/program_glyphs.h"

namespace screen {

namespace {

// What install and restore share. Putting the standard set back needs nothing
// kept: the platform loads it whenever no set of the program's is chosen.
struct GlyphSetState {
    // The class found by the last detection. Before the first one it is not
    // determined, which counts as VGA-class when a display-combination code
    // says nothing about the adapter.
    AdapterClass adapterClass = AdapterClass::vgaClass;
};

GlyphSetState state;

}  // namespace

bool installGlyphSet() {
    state.adapterClass = detectAdapterClass(state.adapterClass);
    if (state.adapterClass == AdapterClass::none) return false;
    // Every later text-mode set loads the program's glyphs, starting with
    // setting the current mode again now.
    platform::setTextModeGlyphs(&programGlyphSet(glyphHeight(state.adapterClass)));
    platform::setVideoMode(platform::videoMode());
    return true;
}

void restoreGlyphSet() {
    platform::setTextModeGlyphs(nullptr);
    platform::setVideoMode(platform::videoMode());
}

void resetGlyphSet() { state = GlyphSetState{}; }

}  // namespace screen
