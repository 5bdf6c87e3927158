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
#include "host/sdl/command_line.h"
#include "host/sdl/data_directory.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_video.h"
#include "platform/machine.h"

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
desktop::FirstFrame firstFrameRequest() {
    const char* value = std::getenv("ELEMARIUM_EXIT_AFTER_FIRST_FRAME");
    return value != nullptr && std::strcmp(value, "1") == 0 ? desktop::FirstFrame::exitAfter
                                                            : desktop::FirstFrame::keepRunning;
}

std::string programDirectory() {
    char* path = SDL_GetBasePath();
    if (path == nullptr) return "";
    std::string directory(path);
    SDL_free(path);
    return directory;
}

// Moves the program to the directory it reads its data files from.
void enterDataDirectory(const std::optional<std::string>& asked) {
    std::error_code error;
    const desktop::DataDirectoryChoice choice = desktop::chooseDataDirectory(
        {asked, std::filesystem::current_path(error).string(), programDirectory()});
    if (!choice.error.empty()) usageError(choice.error, "");
    if (choice.directory.empty()) return;
    std::filesystem::current_path(choice.directory, error);
    if (error) usageError("cannot use data directory " + choice.directory + ": " + error.message(), "");
}

}  // namespace

int main(int argc, char* argv[]) {
    const desktop::CommandLine line =
        desktop::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) usageError(line.error, "Try 'elemarium --help' for more information.\n");
    if (line.help || line.version) {
        std::fputs(line.help ? desktop::usageText : "elemarium " ELEMARIUM_VERSION "\n", stdout);
        return 0;
    }
    enterDataDirectory(line.dataDirectory);

    desktop::DesktopWindow window(line.scaling);
    if (!window.open()) exitForNoDisplay(SDL_GetError());
    desktop::SdlHost host(window, firstFrameRequest());
    platform::startMachine(platform::MachineConfig{}, host, line.programArguments);
    app::runElemarium();
}
