#pragma once
// A run of the headless host written out as text, the form in which the
// golden screens are kept: the command line, the exit status, what the
// program printed, the graphics trace, and each text-mode snapshot as its
// characters and its background and foreground colours, one cell per column.

#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"

namespace golden {

struct ScreenCase {
    std::string name;                  // the golden file's path below the screens folder, without ".txt"
    std::vector<std::string> options;  // host options and the program's arguments
    std::string keys;                  // the key script
    bool elementData = true;           // the bundled prvkyus.dat is in the current directory
    bool substanceIndex = true;        // the bundled vzorceus.ndx is in the current directory
    int elementLines = 0;              // only the first lines of prvkyus.dat, so many (0: all)
};

// Runs the case in the run's directory, with its data files put there; the
// exit status.
int runCase(const ScreenCase& screenCase, scenario::HeadlessRun& run);

// Runs the case in a fresh directory and returns its record.
std::string recordScreens(const ScreenCase& screenCase);

}  // namespace golden
