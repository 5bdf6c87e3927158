// The desktop program: the virtual PC in a window, running Elemarium.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/elemarium.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_video.h"
#include "platform/machine.h"

namespace {

// There is no screen to run on: say why and end with status 1.
[[noreturn]] void exitForNoDisplay(const char* reason) {
    std::fprintf(stderr, "elemarium: cannot open a window: %s\n", reason);
    SDL_Quit();
    std::exit(1);
}

// ELEMARIUM_EXIT_AFTER_FIRST_FRAME=1 ends the program as soon as its first
// frame is shown, for measuring start-up.
desktop::FirstFrame firstFrameRequest() {
    const char* value = std::getenv("ELEMARIUM_EXIT_AFTER_FIRST_FRAME");
    return value != nullptr && std::strcmp(value, "1") == 0 ? desktop::FirstFrame::exitAfter
                                                            : desktop::FirstFrame::keepRunning;
}

}  // namespace

int main(int argc, char* argv[]) {
    desktop::DesktopWindow window;
    if (!window.open()) exitForNoDisplay(SDL_GetError());
    desktop::SdlHost host(window, firstFrameRequest());
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    platform::startMachine(platform::MachineConfig{}, host, arguments);
    app::runElemarium();
}
