#pragma once
// Which rows of the picture a blink flip changes, so that the window redraws
// those alone.

#include "host/sdl/letterbox.h"
#include "platform/display_render.h"

namespace sdl {

// The display's pixel rows that look different in the two phases, the
// display's contents staying the same (the cursor's row, the rows with
// blinking characters); empty when none do.
RowRange rowsChangedByBlink(platform::BlinkPhase from, platform::BlinkPhase to);

}  // namespace sdl
