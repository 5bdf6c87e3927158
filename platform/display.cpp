#include "platform/display.h"

#include "platform/machine_parts.h"
#include "platform/pointer.h"

namespace platform {

namespace {

struct Display {
    bool graphicsShown = false;
    std::uint64_t version = 0;
};

Display display;

}  // namespace

void resetDisplay() { display = Display{}; }

void setGraphicsShown(bool shown) {
    display.graphicsShown = shown;
    flushPointerEvents();  // positions on the screen before mean nothing on this one
    markDisplayChanged();
}

bool showingGraphics() { return display.graphicsShown; }

std::uint64_t displayVersion() { return display.version; }

void markDisplayChanged() { ++display.version; }

}  // namespace platform
