/*
 * Writes the PNG first and stops at the first failure, returning its message. The paper palette,
 * used only on graphics screens, replaces the screen's colours before encoding, and the SVG takes
 * the same palette, so both files show the same colours.
 */
#include "host/pictures/picture_files.h"

#include "host/pictures/indexed_picture.h"
#include "host/pictures/palette_png.h"
#include "host/pictures/paper.h"
#include "host/pictures/svg_picture.h"
#include "platform/display.h"
#include "platform/graphics_screen.h"

namespace pictures {

std::string writePictures(const std::string& basePath, const GraphicsRecording& recording,
                          const PictureRequest& request) {
    // This flag decides both the paper colours and whether an SVG is written.
    const bool graphics = platform::showingGraphics();
    IndexedPicture picture = pictureOfDisplay(request.phase);
    if (graphics && request.ink == Ink::paper) picture.palette = onPaper(picture.palette);
    const std::vector<std::uint8_t> png = encodePalettePng(picture);
    if (png.empty()) return "cannot encode the picture " + basePath + ".png";
    std::string error = writeFileBytes(basePath + ".png", png.data(), png.size(), request.existing);
    // A failed PNG, a text screen or no SVG request ends here.
    if (!error.empty() || !graphics || request.vector != Vector::svg) return error;
    const std::string svg = svgPicture(recording.operations(), picture.palette);
    return writeFileBytes(basePath + ".svg", svg.data(), svg.size(), request.existing);
}

}  // namespace pictures
