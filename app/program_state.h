#pragma once
// All of the program's program-wide state at once.

namespace app {

// Every module's state as at the program's first start: no windows, menus,
// forms or key translation, the critical-error box unset, graphics not
// started, the periodic table's cursor on hydrogen and its record empty, the
// substance list closed, both display flags on.
void resetProgramState();

}  // namespace app
