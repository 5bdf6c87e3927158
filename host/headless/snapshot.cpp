/*
 * Writes numbered snapshots of the display into the --out directory and checks that directory
 * beforehand. write draws the pictures from the graphics recording fed through recordGraphics. In
 * text mode it also dumps the raw text buffer and a UTF-8 rendering of it.
 */
#include "host/headless/snapshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "host/pictures/file_bytes.h"
#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "platform/text_screen_utf8.h"

namespace headless {

namespace {

bool writeFile(const std::string& path, const std::string& bytes) {
    return pictures::writeFileBytes(path, bytes.data(), bytes.size(), pictures::Existing::replace).empty();
}

// Two bytes per cell, the character then its attribute, in the order textBuffer yields the cells.
std::string textBufferBytes() {
    std::string bytes;
    for (const platform::Cell& cell : platform::textBuffer()) {
        bytes += static_cast<char>(cell.character);
        bytes += static_cast<char>(cell.attribute);
    }
    return bytes;
}

}  // namespace

bool SnapshotWriter::write() {
    // Without a directory nothing is written, and this counts as success.
    if (directory_.empty()) return true;
    std::array<char, 16> number{};
    // The count is raised before it is formatted, so the first snapshot is 001. From the
    // thousandth on, the name grows to four digits.
    std::snprintf(number.data(), number.size(), "%03d", ++count_);
    const std::string base = directory_ + "/" + number.data();
    pictures::PictureRequest request;
    request.vector = kinds_.vector;
    request.ink = kinds_.ink;
    bool ok = pictures::writePictures(base, recording_, request).empty();
    if (!platform::showingGraphics()) {
        // Each file is attempted even after an earlier one failed; ok only remembers that a
        // failure happened.
        ok = writeFile(base + ".vram", textBufferBytes()) && ok;
        ok = writeFile(base + ".txt", platform::textScreenAsUtf8()) && ok;
    }
    return ok;
}

bool prepareOutputDirectory(const std::string& directory) {
    ::mkdir(directory.c_str(), 0777);
    struct stat status {};
    return ::stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           ::access(directory.c_str(), W_OK | X_OK) == 0;
}

}  // namespace headless
