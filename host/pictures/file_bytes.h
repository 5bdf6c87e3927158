#pragma once
// Writing a file's bytes whole, for the pictures and the snapshots.

#include <cstddef>
#include <cstdint>
#include <string>

namespace pictures {

enum class Existing : std::uint8_t { replace, keep };  // keep: a file that exists already is an error

// Writes `size` bytes as the file at `path`. A file there already is written
// over from its start and then cut at the new end, never emptied first:
// emptying a file gives its blocks back to the file system, which on a disk
// that is told of blocks freed waits for the disk, for longer than the whole
// picture takes to make. A file that cannot be written whole is removed.
// Returns the error message (naming the file and the reason), empty when
// written.
std::string writeFileBytes(const std::string& path, const void* bytes, std::size_t size, Existing existing);

}  // namespace pictures
