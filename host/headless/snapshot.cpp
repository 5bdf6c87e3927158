#include "host/headless/snapshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"

namespace headless {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::string textBufferBytes() {
    std::string bytes;
    for (const platform::Cell& cell : platform::textBuffer()) {
        bytes += static_cast<char>(cell.character);
        bytes += static_cast<char>(cell.attribute);
    }
    return bytes;
}

}  // namespace

std::string textScreenAsUtf8() {
    const auto& unicode = *platform::glyphsInForce().unicode;
    std::string text;
    const auto& cells = platform::textBuffer();
    for (int row = 0; row < platform::textRows; ++row) {
        for (int column = 0; column < platform::textColumns; ++column) {
            appendUtf8(text, unicode[cells[static_cast<std::size_t>(row * platform::textColumns + column)].character]);
        }
        text += '\n';
    }
    return text;
}

bool SnapshotWriter::write() {
    if (directory_.empty()) return true;
    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "%03d", ++count_);
    const std::string base = directory_ + "/" + number.data();
    pictures::PictureRequest request;
    request.vector = kinds_.vector;
    request.ink = kinds_.ink;
    bool ok = pictures::writePictures(base, recording_, request).empty();
    if (!platform::showingGraphics()) {
        ok = writeFile(base + ".vram", textBufferBytes()) && ok;
        ok = writeFile(base + ".txt", textScreenAsUtf8()) && ok;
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
