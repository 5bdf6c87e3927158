#pragma once
// A small file read whole (a key script, the desktop's user-dirs.dirs).

#include <optional>
#include <string>

namespace host_files {

// The file's bytes; none when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace host_files
