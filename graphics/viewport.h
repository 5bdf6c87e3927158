#pragma once
// The viewport: the rectangle of the screen that later coordinates are
// relative to and, with clipping on, the only place drawing reaches.

namespace graphics {

enum class Clipping : bool { off = false, on = true };

struct Viewport {
    int left = 0;
    int top = 0;
    int right = 639;
    int bottom = 479;
    Clipping clipping = Clipping::on;
};

// Screen coordinates, both corners included. A rectangle that is not inside
// the screen, or is turned inside out, is refused (invalidParameter) and the
// viewport stays as it was.
void setViewport(int left, int top, int right, int bottom, Clipping clipping);
Viewport viewport();

}  // namespace graphics
