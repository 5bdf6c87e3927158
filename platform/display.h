#pragma once
// What the display shows: the text screen (platform/text_console.h) or the
// graphics screen (platform/graphics_screen.h), and a number that tells hosts
// when anything shown has changed.

#include <cstdint>

namespace platform {

// True while the display shows the graphics screen.
bool showingGraphics();

// Every change to what the display shows (cells, cursor, mode, glyphs,
// graphics pixels, the switch between the screens) advances this number, so a
// host can tell when to redraw.
std::uint64_t displayVersion();
void markDisplayChanged();

}  // namespace platform
