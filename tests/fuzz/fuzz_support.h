#pragma once
// What the fuzz targets share: a scratch directory of their own as the
// program's current directory, and files written into it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/headless/key_script.h"

namespace fuzzing {

// Creates a fresh temporary directory and makes it the current directory.
// Ends the process when that is not possible: no target can run without it.
void enterScratchDirectory();

// Writes the bytes as a file of the current directory, replacing it.
void writeFile(const char* name, std::span<const std::uint8_t> bytes);

// Copies the data files that come with the program into the current directory.
void copyBundledDataFiles();

// The strokes of single-key key-script tokens ("Up", "a", "LShift+Dead" ...),
// through the headless host's parser. Ends the process on a token that is
// not one key.
std::vector<headless::KeyStroke> strokesOf(std::span<const char* const> tokens);

}  // namespace fuzzing
