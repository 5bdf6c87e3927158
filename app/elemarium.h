#pragma once
// The program itself, as it runs on the virtual PC.

namespace app {

// Runs the program with the virtual PC started (platform::startMachine) and
// its command-line arguments set. Never returns: the program ends through
// platform::endProgram.
[[noreturn]] void runElemarium();

}  // namespace app
