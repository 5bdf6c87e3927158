// The desktop program: the virtual PC in a window, running Elemarium.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/elemarium.h"
#include "host/core/language_choice.h"
#include "host/files/data_directory.h"
#include "host/sdl/command_line.h"
#include "host/sdl/screen_reader.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_video.h"
#include "platform/machine.h"
#include "ptable/table_view.h"

namespace {

constexpr int usageStatus = 2;

// There is no screen to run on: say why and end with status 1.
[[noreturn]] void exitForNoDisplay(const char* reason) {
    std::fprintf(stderr, "elemarium: cannot open a window: %s\n", reason);
    SDL_Quit();
    std::exit(1);
}

[[noreturn]] void usageError(const std::string& problem, const char* hint) {
    std::fprintf(stderr, "elemarium: %s\n%s", problem.c_str(), hint);
    std::exit(usageStatus);
}

// ELEMARIUM_EXIT_AFTER_FIRST_FRAME=1 ends the program as soon as its first
// frame is shown, for measuring start-up.
sdl::FirstFrame firstFrameRequest() {
    const char* value = std::getenv("ELEMARIUM_EXIT_AFTER_FIRST_FRAME");
    return value != nullptr && std::strcmp(value, "1") == 0 ? sdl::FirstFrame::exitAfter : sdl::FirstFrame::keepRunning;
}

}  // namespace

int main(int argc, char* argv[]) {
    const sdl::CommandLine line = sdl::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) usageError(line.error, "Try 'elemarium --help' for more information.\n");
    // The language first: the help and what is said from the start are in it.
    host_core::chooseProgramLanguage(line.language);
    if (line.help || line.version) {
        std::fputs(line.help ? sdl::usageText().c_str() : "elemarium " ELEMARIUM_VERSION "\n", stdout);
        return 0;
    }
    std::error_code noDirectory;
    const std::string startDirectory = std::filesystem::current_path(noDirectory).string();
    const std::string error = host_files::enterDataDirectory(line.dataDirectory).error;
    if (!error.empty()) usageError(error, "");

    sdl::ProgramWindow window(line.scaling);
    if (!window.open()) exitForNoDisplay(SDL_GetError());
    sdl::SdlHost host(window, firstFrameRequest(), startDirectory);
    if (line.speech || sdl::desktopScreenReaderOn()) host.startSpeech();
    platform::startMachine(platform::MachineConfig{}, host, line.programArguments);
    ptable::setStartEdition(line.table);
    app::runElemarium();
}
