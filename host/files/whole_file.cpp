/*
 * Reads a file into a string in 4096-byte chunks, giving none when it cannot be opened or a read
 * fails; an empty file gives an empty string.
 */
#include "host/files/whole_file.h"

#include <array>
#include <cstdio>

namespace host_files {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string text;
    std::array<char, 4096> chunk{};
    std::size_t count = 0;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) text.append(chunk.data(), count);
    // A zero count from fread means end of file or an error; ferror tells them apart and must be
    // read before fclose.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return text;
}

}  // namespace host_files
