#include "app/elemarium.h"

#include "app/shell.h"
#include "screen/display_flags.h"
#include "screen/keyboard_layer.h"
#include "screen/menu.h"
#include "screen/text_window.h"

namespace app {

void runElemarium() {
    // Program-wide state starts as at the program's first start.
    screen::resetWindows();
    screen::resetMenus();
    screen::resetKeyTranslation();
    screen::setGlyphMode(true);
    screen::setColourDisplay(true);
    startProgram();
}

}  // namespace app
