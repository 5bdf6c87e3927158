/*
 * Starts the program from a clean state: every module reset, then start-up.
 */
#include "app/elemarium.h"

#include "app/program_state.h"
#include "app/shell.h"

namespace app {

void runElemarium() {
    resetProgramState();
    startProgram();
}

}  // namespace app
