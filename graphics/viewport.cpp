/*
 * Validates the viewport and stores it in the shared graphics state.
 */
#include "graphics/viewport.h"

#include "graphics/graphics_state.h"

namespace graphics {

using detail::state;

void setViewport(int left, int top, int right, int bottom, Clipping clipping) {
    if (!detail::requireStarted()) return;
    // A right edge of 640 exceeds maxX() of 639 and is refused; the error is recorded and the old
    // viewport stays.
    if (left < 0 || top < 0 || right > maxX() || bottom > maxY() || left > right || top > bottom) {
        detail::recordError(GraphicsError::invalidParameter);
        return;
    }
    state.viewport = {left, top, right, bottom, clipping};
}

Viewport viewport() { return state.viewport; }

}  // namespace graphics
