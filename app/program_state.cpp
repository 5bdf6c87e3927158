/*
 * Puts every module's program-wide state back to its first-start values in one call.
 */
#include "app/program_state.h"

#include "graphics/graphics_system.h"
#include "organic/list_state.h"
#include "ptable/element_box.h"
#include "ptable/periodic_table.h"
#include "ptable/table_frame.h"
#include "screen/announce.h"
#include "screen/critical_error_box.h"
#include "screen/display_flags.h"
#include "screen/glyph_installation.h"
#include "screen/input_form.h"
#include "screen/keyboard_layer.h"
#include "screen/menu.h"
#include "screen/text_window.h"

namespace app {

void resetProgramState() {
    screen::resetWindows();
    screen::resetAnnouncements();
    screen::resetMenus();
    screen::resetKeyTranslation();
    screen::resetForms();
    screen::resetCriticalErrorBox();
    screen::resetGlyphSet();
    // Both display flags start on. Start-up then turns glyph mode off for a "-" first argument and
    // colour off in monochrome text mode.
    screen::setGlyphMode(true);
    screen::setColourDisplay(true);
    graphics::resetGraphics();
    ptable::resetPeriodicTable();
    ptable::resetElementRecord();
    ptable::resetScreenFacts();
    organic::resetListState();
}

}  // namespace app
