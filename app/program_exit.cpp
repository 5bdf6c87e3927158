/*
 * Undoes start-up's screen changes, restoring the glyph set only in glyph mode, then ends the
 * program with the given status.
 */
#include "app/program_exit.h"

#include "platform/process.h"
#include "screen/display_flags.h"
#include "screen/glyph_set.h"
#include "screen/keyboard_layer.h"
#include "screen/text_window.h"

namespace app {

void exitProgram(int status) {
    if (screen::glyphMode()) screen::restoreGlyphSet();
    screen::stopKeyTranslation();
    screen::showCursor();
    platform::endProgram(status);
}

}  // namespace app
