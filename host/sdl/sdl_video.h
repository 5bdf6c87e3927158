#pragma once
// The desktop window that shows the PC display: scaled to the window in the
// 4:3 shape of a PC monitor, redrawn only when the picture changes (the
// display's contents, a blink phase, or the window itself).

#include <SDL_surface.h>
#include <SDL_video.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/sdl/blink.h"
#include "platform/display_render.h"

namespace desktop {

class DesktopWindow {
public:
    // Starts SDL's video and opens the window. False when there is no display
    // to open it on; SDL_GetError() tells why.
    bool open();
    void close();

    void toggleFullScreen();
    // The window's contents are lost or its size changed: the next present
    // redraws it whole.
    void invalidate() { stale_ = true; }

    // Shows the display when the picture differs from the one shown. True when
    // it presented a frame.
    bool presentIfChanged(std::uint64_t nowMs);
    // When the picture next changes by itself (a blink flip); none when it
    // does not.
    std::optional<std::uint64_t> nextChange(std::uint64_t nowMs) const;

private:
    struct WindowCloser {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct SurfaceFreer {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    // The display rendered at its own resolution, as a surface over pixels_.
    bool fitFrame(platform::DisplaySize size);

    std::unique_ptr<SDL_Window, WindowCloser> window_;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<SDL_Surface, SurfaceFreer> frame_;
    bool stale_ = true;
    std::uint64_t shownVersion_ = 0;
    platform::BlinkPhase shownPhase_;
};

}  // namespace desktop
