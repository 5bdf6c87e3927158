#pragma once
// The command line of the headless host:
//
//   elemarium-headless [--cwd DIR] [--keys SCRIPT | --keys-file FILE] [--out DIR]
//                      [--trace FILE] [--sound FILE] [--adapter vga|mcga|ega|cga] [--mono] [--] [ARG...]

#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace headless {

struct Options {
    std::optional<std::string> workingDirectory;
    std::optional<std::string> keys;      // the script itself
    std::optional<std::string> keysFile;  // or the file that holds it
    std::optional<std::string> outDirectory;
    std::optional<std::string> traceFile;
    std::optional<std::string> soundFile;
    platform::MachineConfig machine;
    std::vector<std::string> programArguments;
    std::string error;  // empty when the command line was understood
};

Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace headless
