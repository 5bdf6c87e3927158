#pragma once
// A fresh virtual PC with the graphics driver registered, for the tests of
// the graphics layer and of the screens drawn on it.

#include <cstdint>

#include "graphics/graphics_driver.h"
#include "graphics/graphics_system.h"
#include "platform/graphics_screen.h"
#include "tests/support/test_host.h"

namespace graphics_testing {

class GraphicsFixture {
public:
    explicit GraphicsFixture(platform::MachineConfig config = {}) : machine(config) {
        graphics::resetGraphics();
        graphics::registerGraphicsDriver();
    }
    ~GraphicsFixture() { graphics::resetGraphics(); }

    testing_support::MachineFixture machine;
};

// Pixels of a colour in a rectangle of the screen, both corners included.
inline int countPixels(int left, int top, int right, int bottom, std::uint8_t colour) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (platform::paletteEntry(platform::pixel(x, y)) == colour) ++count;
    return count;
}

inline int countScreenPixels(std::uint8_t colour) {
    return countPixels(0, 0, platform::graphicsWidth - 1, platform::graphicsHeight - 1, colour);
}

}  // namespace graphics_testing
