#pragma once
// The desktop window that shows the PC display: scaled to the window in the
// 4:3 shape of a PC monitor, redrawn only when the picture changes (the
// display's contents, a blink phase, or the window itself), and then only
// in the rows that changed.

#include <SDL_surface.h>
#include <SDL_video.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/sdl/command_line.h"
#include "host/sdl/letterbox.h"
#include "host/sdl/pointer_place.h"
#include "platform/display_changes.h"
#include "platform/display_render.h"

namespace sdl {

class ProgramWindow {
public:
    explicit ProgramWindow(Scaling scaling) : scaling_(scaling) {}

    // Starts SDL's video and opens the window. False when there is no display
    // to open it on; SDL_GetError() tells why.
    bool open();

    void toggleFullScreen();
    // The window's contents are lost or its size changed: the next present
    // redraws it whole.
    void invalidate() { stale_ = true; }

    // Shows the display when the picture differs from the one shown. True when
    // it presented a frame.
    bool presentIfChanged(std::uint64_t nowMs);
    // When the notice in the title runs out; none while the title is the
    // plain one. (The display's own blinking is woken for by host/core.)
    std::optional<std::uint64_t> nextNoticeEnd() const { return noticeEndsMs_; }
    // The pixel of the display's picture shown at a window position; none
    // on the bars around it.
    std::optional<host_core::PicturePoint> pictureAt(int windowX, int windowY) const;

    // Shows a short message after the window's title for a few seconds.
    void showNotice(const std::string& notice, std::uint64_t nowMs);
    // The blink phase the window shows at this time.
    platform::BlinkPhase shownPhaseAt(std::uint64_t nowMs) const;

private:
    struct WindowCloser {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct SurfaceFreer {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    // Draws the whole window: the picture rendered and scaled into the box,
    // black bars around it.
    void showWhole(SDL_Surface* surface, const Box& box, platform::BlinkPhase phase);
    // Renders the picture rows `rows` again, scales the box rows that show
    // them and sends those alone to the window.
    void showRows(SDL_Surface* surface, const Box& box, const platform::PictureRows& rows, platform::BlinkPhase phase);
    // A picture of the display's size apart from the window, for windows too
    // small to render into, or of another pixel format.
    bool fitSeparatePicture(platform::DisplaySize size);

    // The display's box in a window of the given size.
    Box boxIn(int windowWidth, int windowHeight) const;

    Scaling scaling_;
    std::unique_ptr<SDL_Window, WindowCloser> window_;
    std::vector<std::uint32_t> separatePixels_;
    std::unique_ptr<SDL_Surface, SurfaceFreer> separateSurface_;  // over separatePixels_
    bool stale_ = true;
    // How the window went full screen: by asking the window manager, or,
    // where none runs, by taking the screen's size.
    enum class FullScreen : std::uint8_t { off, byWindowManager, bySize };
    FullScreen fullScreen_ = FullScreen::off;
    int windowedWidth_ = 0;  // the window's size before it went full screen
    int windowedHeight_ = 0;
    std::optional<platform::DisplayFrame> shown_;  // none before the first frame
    std::optional<std::uint64_t> noticeEndsMs_;    // none while the title is the plain one
};

}  // namespace sdl
