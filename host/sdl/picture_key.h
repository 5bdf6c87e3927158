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

namespace desktop {

// Where pictures go: $XDG_PICTURES_DIR when it is set, else ~/Pictures when
// that folder exists, else the current directory.
std::string picturesFolder(const std::optional<std::string>& xdgPictures, const std::optional<std::string>& home,
                           bool (*isFolder)(const std::string& path));
std::string picturesFolderOfUser();

// The pictures' file name without extension, from the local date and time:
// elemarium-YYYY-MM-DD-HHMMSS.
std::string pictureName(const std::tm& localTime);

// Saves the display into the folder under a name that no file has yet. What
// to tell the user: the file written, or why none could be.
std::string savePictures(const std::string& folder, const std::tm& localTime,
                         const pictures::GraphicsRecording& recording, platform::BlinkPhase phase);

}  // namespace desktop
