#include "graphics/drawing_style.h"

#include "graphics/graphics_state.h"
#include "platform/graphics_screen.h"

namespace graphics {

using detail::state;

void setColour(int colour) {
    if (!detail::requireStarted()) return;
    state.colour = colour & 0x0F;
}

int colour() { return state.colour; }

void setBackgroundColour(int colour) {
    if (!detail::requireStarted()) return;
    const int old = state.backgroundColour;
    state.backgroundColour = colour & 0x0F;
    if (old == state.backgroundColour) return;
    // As a palette change would: what shows the background shows the new one.
    for (int y = 0; y < platform::graphicsHeight; ++y)
        for (int x = 0; x < platform::graphicsWidth; ++x)
            if (platform::pixel(x, y) == old) platform::putPixel(x, y, static_cast<std::uint8_t>(state.backgroundColour));
}

int backgroundColour() { return state.backgroundColour; }

void setLineStyle(LineStyle) { detail::requireStarted(); }

void setFillStyle(FillPattern pattern, int colour) {
    if (!detail::requireStarted()) return;
    state.fill = {pattern, colour & 0x0F};
}

FillStyle fillStyle() { return state.fill; }

}  // namespace graphics
