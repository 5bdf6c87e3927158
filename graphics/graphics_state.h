#pragma once
// Inside the graphics layer: the state that its operations share, and the
// one place where a pixel is clipped and painted. Not for use outside
// graphics/.

#include "graphics/drawing_style.h"
#include "graphics/graphics_system.h"
#include "graphics/text.h"
#include "graphics/viewport.h"

namespace graphics::detail {

struct GraphicsState {
    bool driverRegistered = false;
    bool started = false;
    GraphicsError lastError = GraphicsError::none;
    Viewport viewport;
    int colour = 15;
    int backgroundColour = 0;
    FillStyle fill;
    int magnification = 1;
    HorizontalJustify justify = HorizontalJustify::left;
};

extern GraphicsState state;

// True when graphics is started; otherwise records notInitialised.
bool requireStarted();
void recordError(GraphicsError error);

// The pixel value of a colour number; value 0 shows the background colour.
std::uint8_t shownColour(int colour);

// Paints one pixel at viewport coordinates, clipped to the viewport when
// clipping is on and always to the screen.
void paint(int x, int y, std::uint8_t shown);
// Paints a rectangle (both corners included) at viewport coordinates, clipped
// the same way.
void paintRectangle(int x1, int y1, int x2, int y2, std::uint8_t shown);

// Screen coordinates of a viewport position, for the operation sink.
int screenX(int x);
int screenY(int y);

}  // namespace graphics::detail
