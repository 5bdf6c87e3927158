#pragma once
// The command line of the headless host:
//
//   elemarium-headless [--data-dir DIR] [--keys SCRIPT | --keys-file FILE] [--out DIR]
//                      [--svg] [--paper] [--trace FILE] [--sound FILE] [--speech FILE]
//                      [--adapter vga|mcga|ega|cga] [--mono] [--table original|today]
//                      [--language CODE] [--device-error OP:CODE:DEVICE[:N]]... [--] [ARG...]
//   elemarium-headless --help | --version
//
// --data-dir DIR (or --cwd DIR) runs the program in DIR, where it reads its
// data files; without it, in the current directory.
//
// --speech FILE writes what the program says, one line each: "polite" or
// "assertive", a tab and the utterance's UTF-8 text; and "screen", a tab and
// the name of each screen as it appears.
//
// --svg writes NNN.svg beside the PNG of each snapshot of a graphics screen;
// --paper prints the pictures of graphics screens dark on white.
//
// --device-error makes a file operation meet a device fault, as a failing
// drive or printer would, so that the program's answer to it can be seen:
//   OP      open, read or seek: the kind of file operation that fails
//   CODE    0 to 15: the DOS critical-error code (2 drive not ready, 9 out
//           of paper, 11 read fault, ...)
//   DEVICE  a drive letter A to Z (a disk fault on that drive), or "printer"
//   N       the fault strikes the N-th operation of that kind (default 1);
//           the ones before it succeed
// e.g. --device-error read:2:B or --device-error open:9:printer:2. The option
// may be given once for each kind of operation.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/text_file.h"
#include "ptable/table_cells.h"

namespace headless {

struct DeviceErrorInjection {
    platform::FileOperation operation = platform::FileOperation::open;
    platform::DeviceFault fault;
    std::uint32_t occurrence = 1;  // the fault strikes this operation of its kind, counted from 1
};

struct Options {
    bool help = false;     // --help: the usage, nothing run
    bool version = false;  // --version
    std::optional<std::string> workingDirectory;
    std::optional<std::string> keys;      // the script itself
    std::optional<std::string> keysFile;  // or the file that holds it
    std::optional<std::string> outDirectory;
    std::optional<std::string> traceFile;
    std::optional<std::string> soundFile;
    std::optional<std::string> speechFile;
    bool svg = false;
    bool paper = false;
    platform::MachineConfig machine;
    ptable::TableEdition table = ptable::TableEdition::original;  // --table: the periodic table shown first
    std::optional<std::string> language;                          // --language: the texts' language, else the locale's
    std::vector<DeviceErrorInjection> deviceErrors;
    std::vector<std::string> programArguments;
    std::string error;  // empty when the command line was understood
};

Options parseOptions(const std::vector<std::string>& arguments);

// What --help prints, in the language in use (UTF-8).
std::string usageText();

}  // namespace headless
