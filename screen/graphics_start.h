#pragma once
// Starting a graphics screen, which the program cannot go on without: a
// failure writes the screen's own message on standard output and ends the
// program, status 1, the way every ending goes (screen/text_screens.h).

#include "graphics/graphics_system.h"

namespace screen {

// What a graphics screen says when it cannot start: the program's texts,
// marked for the catalogues (language::noop) and written in the language in
// use.
struct GraphicsStartMessages {
    const char* notVga = "";       // the adapter is not a VGA
    const char* errorPrefix = "";  // a graphics error: this, the layer's text for it, a line end
};

// Starts graphics as requested. Returns only with VGA graphics started and
// no error.
void startGraphicsOrEnd(graphics::DriverRequest request, const GraphicsStartMessages& messages);

// Writes the prefix, the layer's text for the error (graphics::errorMessage)
// and a line end, in the language in use, and ends the program.
[[noreturn]] void endWithGraphicsError(const char* errorPrefix, graphics::GraphicsError error);

}  // namespace screen
