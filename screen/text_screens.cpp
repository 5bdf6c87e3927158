/*
 * Enters and leaves the text screens as a pair. The program's glyph set is installed or restored
 * only in glyph mode, and glyph mode takes installGlyphSet's result. exitProgram says its last
 * phrase before undoing both.
 */
#include "screen/text_screens.h"

#include "platform/process.h"
#include "screen/announce.h"
#include "screen/display_flags.h"
#include "screen/glyph_installation.h"
#include "screen/keyboard_layer.h"
#include "screen/text_window.h"

namespace screen {

void enterTextScreens() {
    if (glyphMode()) setGlyphMode(installGlyphSet());
    startKeyTranslation();
}

void leaveTextScreens() {
    if (glyphMode()) restoreGlyphSet();
    stopKeyTranslation();
}

void exitProgram(int status) {
    say(Politeness::assertive, Phrase::endOfProgram);
    leaveTextScreens();
    showCursor();
    platform::endProgram(status);
}

}  // namespace screen
