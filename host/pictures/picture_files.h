#pragma once
// Writing what the display shows into files: PATH.png always, PATH.svg too
// when asked for and a graphics screen is on show.

#include <string>

#include "host/pictures/file_bytes.h"
#include "host/pictures/graphics_recording.h"
#include "platform/display_render.h"

namespace pictures {

enum class Ink : std::uint8_t { screen, paper };  // paper: graphics screens dark on white
enum class Vector : std::uint8_t { none, svg };

struct PictureRequest {
    Vector vector = Vector::none;
    Ink ink = Ink::screen;
    Existing existing = Existing::replace;
    platform::BlinkPhase phase;
};

// Writes the pictures of the display; the error message (naming the file and
// the reason) when one could not be written, empty when all were.
std::string writePictures(const std::string& basePath, const GraphicsRecording& recording,
                          const PictureRequest& request);

}  // namespace pictures
