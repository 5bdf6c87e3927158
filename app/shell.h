#pragma once
// The program's outermost loop: the background and the main menu, built afresh
// for every choice, and the orderly way out.

namespace app {

// Start-up: settles the display flags from the command line and the video
// mode, makes the graphics driver available and runs the shell. Never returns.
[[noreturn]] void startProgram();

// The main-menu cycle, over and over.
[[noreturn]] void runShell();

// The "Quit" action: undoes what start-up changed and ends the program with
// status 0.
[[noreturn]] int quitProgram();

}  // namespace app
