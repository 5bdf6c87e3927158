#pragma once
// The graphics layer's EGA/VGA driver, held inside the program and made
// available once at start-up.

namespace graphics {

// Makes the driver available for the graphics screens; false when it cannot
// be installed (the machine has no display to drive).
bool registerGraphicsDriver();

}  // namespace graphics
