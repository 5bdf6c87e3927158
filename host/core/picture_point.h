#pragma once
// A point of the PC display's picture, where a host found a press or a wheel
// turn of its pointing device (through its window's or its canvas's
// scaling), handed to the PC's pointing device at the screen position under
// it.

#include "platform/pointer.h"

namespace host_core {

// A pixel of the display's picture (as platform::displaySize gives it).
struct PicturePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

// Queues the pointer event at the text cell or graphics pixel under the point.
void deliverPointerAt(PicturePoint point, platform::PointerAction action, bool doubleClick);

}  // namespace host_core
