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

// The background colour is what pixel value 0 shows: a palette change,
// which every background pixel follows at once.
void setBackgroundColour(int colour) {
    if (!detail::requireStarted()) return;
    state.backgroundColour = colour & 0x0F;
    platform::setPaletteEntry(0, static_cast<std::uint8_t>(state.backgroundColour));
}

int backgroundColour() { return state.backgroundColour; }

void setLineStyle(LineStyle) { detail::requireStarted(); }

void setFillStyle(FillPattern pattern, int colour) {
    if (!detail::requireStarted()) return;
    state.fill = {pattern, colour & 0x0F};
}

FillStyle fillStyle() { return state.fill; }

}  // namespace graphics
