#pragma once
// The picture key (pictureKey, F12): what the window shows is saved into the user's
// pictures folder, as a PNG at the display's own size and, on a graphics
// screen, as SVG too. The key stays with the host.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "host/pictures/graphics_recording.h"
#include "platform/display_render.h"

namespace sdl {

// What says where the user's pictures go.
struct PicturesPlaces {
    std::optional<std::string> xdgPictures;  // $XDG_PICTURES_DIR
    std::optional<std::string> userDirs;     // the text of the desktop's user-dirs.dirs, when there is one
    std::optional<std::string> home;         // $HOME
    std::string startDirectory;              // where the program was started
};

// The pictures folder named in the text of a user-dirs.dirs file
// (XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path), if any.
std::optional<std::string> picturesFolderInUserDirs(const std::string& text, const std::string& home);

// Where pictures go: $XDG_PICTURES_DIR when it is set, else the folder the
// desktop's user-dirs.dirs names, else ~/Pictures when the home folder
// exists (made when missing), else the folder the program was started from.
std::string picturesFolder(const PicturesPlaces& places, bool (*isFolder)(const std::string& path));

// What the desktop's environment says of where the user's pictures go.
struct PicturesEnvironment {
    std::optional<std::string> xdgPictures;  // $XDG_PICTURES_DIR
    std::optional<std::string> configHome;   // $XDG_CONFIG_HOME, where user-dirs.dirs is
    std::optional<std::string> home;         // $HOME
};

// The pictures folder of the user: from the environment, the desktop's
// user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config) and the folders there
// are, with ~/Pictures made when it is the one and is missing (else the
// folder the program was started from). The program runs in its data folder,
// which is never the pictures folder: none (nullopt) when it would be.
std::optional<std::string> picturesFolderOfUser(const PicturesEnvironment& environment,
                                                const std::string& startDirectory, const std::string& dataDirectory);
// The same for the user running this program, in its data folder.
std::optional<std::string> picturesFolderOfUser(const std::string& startDirectory);

// The pictures' file name without extension, from the local date and time:
// elemarium-YYYY-MM-DD-HHMMSS.
std::string pictureName(const std::tm& localTime);

// Saves the display into the folder under a name that no file has yet. What
// to tell the user: the file written, or why none could be (also when there
// is no folder).
std::string savePictures(const std::optional<std::string>& folder, const std::tm& localTime,
                         const pictures::GraphicsRecording& recording, platform::BlinkPhase phase);

}  // namespace sdl
