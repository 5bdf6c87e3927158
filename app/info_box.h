#pragma once
// The information box of the main menu: what the program is, until a key.

namespace app {

// Returns 1.
int showInfoBox();

}  // namespace app
