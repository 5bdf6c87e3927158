#include "host/pictures/picture_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/pictures/indexed_picture.h"
#include "host/pictures/palette_png.h"
#include "host/pictures/paper.h"
#include "host/pictures/svg_picture.h"
#include "platform/display.h"
#include "platform/graphics_screen.h"

namespace pictures {

namespace {

std::string cannotWrite(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

std::string writeFile(const std::string& path, const void* bytes, std::size_t size, Existing existing) {
    // "x": the file is created afresh or not at all.
    std::FILE* file = std::fopen(path.c_str(), existing == Existing::keep ? "wbx" : "wb");
    if (file == nullptr) return cannotWrite(path, errno);
    const bool written = std::fwrite(bytes, 1, size, file) == size;
    const int writeError = errno;
    if (std::fclose(file) != 0 || !written) {
        const int error = written ? errno : writeError;
        std::remove(path.c_str());  // no half-written picture is left behind
        return cannotWrite(path, error);
    }
    return "";
}

}  // namespace

std::string writePictures(const std::string& basePath, const GraphicsRecording& recording,
                          const PictureRequest& request) {
    const bool graphics = platform::showingGraphics();
    IndexedPicture picture = pictureOfDisplay(request.phase);
    if (graphics && request.ink == Ink::paper) picture.palette = onPaper(picture.palette);
    const std::vector<std::uint8_t> png = encodePalettePng(picture);
    if (png.empty()) return "cannot encode the picture " + basePath + ".png";
    std::string error = writeFile(basePath + ".png", png.data(), png.size(), request.existing);
    if (!error.empty() || !graphics || request.vector != Vector::svg) return error;
    const std::string svg = svgPicture(recording.operations(), picture.palette);
    return writeFile(basePath + ".svg", svg.data(), svg.size(), request.existing);
}

}  // namespace pictures
