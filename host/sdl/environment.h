#pragma once
// What the desktop's environment tells the host: a variable's value, and what
// stands at a path.

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace sdl {

// The variable's value; none when it is unset or empty.
inline std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// Whether a folder, or a socket, stands at the path.
inline bool existingFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
inline bool existingSocket(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace sdl
