#pragma once
// Whether a window manager looks after the program's window. Full screen is
// a request to the window manager; where none runs (a bare X server), the
// window is instead moved and sized over the whole screen by the program.

#include <SDL_video.h>

namespace sdl {

bool windowManagerRuns(SDL_Window* window);

}  // namespace sdl
