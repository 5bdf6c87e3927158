#pragma once
// The desktop program's command line:
//
//   elemarium [--data-dir DIR] [--integer-scale] [--speech] [--table original|today]
//             [--language CODE] [--] [ARGUMENT...]
//   elemarium --help | --version
//
// The options come first; the first argument that is not one of them, and
// everything after "--", are the program's own arguments ("-" chooses the
// plain display).

#include <optional>
#include <string>
#include <vector>

#include "ptable/table_cells.h"

namespace sdl {

// How the display is scaled into the window's 4:3 box.
enum class Scaling : unsigned char {
    sharpBilinear,  // the largest whole multiple of each pixel, the rest filtered: the whole window used
    integer,        // whole multiples of square pixels only, with black around
};

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> dataDirectory;
    Scaling scaling = Scaling::sharpBilinear;
    bool speech = false;  // --speech: speak what the program says from the start
    ptable::TableEdition table = ptable::TableEdition::original;  // --table: the periodic table shown first
    std::optional<std::string> language;                          // --language: the texts' language, else the locale's
    std::vector<std::string> programArguments;
    std::string error;  // empty when the command line was understood
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What --help prints, in the language in use (UTF-8).
std::string usageText();

}  // namespace sdl
