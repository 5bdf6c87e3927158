#pragma once
// The text display's blinking, timed as on a PC: the cursor flips every 16
// frames of the 60 Hz display (about 267 ms), characters with the blink
// attribute every 32 frames (about 533 ms). Shared by every host that shows
// the display on a screen.

#include <cstdint>
#include <optional>

#include "platform/display_render.h"

namespace platform {

// What on the display blinks at the moment.
struct Blinking {
    bool cursor = false;      // a visible text cursor
    bool attributes = false;  // a text cell with the blink attribute bit
    friend bool operator==(const Blinking&, const Blinking&) = default;
};

Blinking blinkingOnDisplay();

// The blink phase at a time (milliseconds on any steady clock). Parts that do
// not blink are held in their "on" phase, so that their flips never count as
// a change of the picture.
BlinkPhase blinkPhaseAt(std::uint64_t ms, Blinking blinking);

// The time of the next flip of a part that blinks; none when nothing does.
std::optional<std::uint64_t> nextBlinkFlip(std::uint64_t ms, Blinking blinking);

}  // namespace platform
