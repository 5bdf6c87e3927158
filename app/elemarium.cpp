#include "app/elemarium.h"

#include "app/shell.h"
#include "graphics/graphics_system.h"
#include "ptable/element_box.h"
#include "ptable/periodic_table.h"
#include "screen/critical_error_box.h"
#include "screen/display_flags.h"
#include "screen/input_form.h"
#include "screen/keyboard_layer.h"
#include "screen/menu.h"
#include "screen/text_window.h"

namespace app {

void runElemarium() {
    // Program-wide state starts as at the program's first start.
    screen::resetWindows();
    screen::resetMenus();
    screen::resetKeyTranslation();
    screen::resetForms();
    screen::resetCriticalErrorBox();
    graphics::resetGraphics();
    ptable::resetPeriodicTable();
    ptable::resetElementRecord();
    screen::setGlyphMode(true);
    screen::setColourDisplay(true);
    startProgram();
}

}  // namespace app
