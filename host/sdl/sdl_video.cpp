#include "host/sdl/sdl_video.h"

#include <SDL.h>

#include "host/sdl/letterbox.h"
#include "platform/text_console.h"

namespace desktop {

namespace {

constexpr const char* windowTitle = "Elemarium 2.0";
// The window opens at the size of the graphics screen: a PC monitor's 4:3.
constexpr int initialWidth = 640;
constexpr int initialHeight = 480;
constexpr int minimumWidth = 160;
constexpr int minimumHeight = 120;

bool samePhase(platform::BlinkPhase a, platform::BlinkPhase b) {
    return a.cursorOn == b.cursorOn && a.blinkingOn == b.blinkingOn;
}

// Paints the window black around the display's box.
void fillBars(SDL_Surface* surface, const Box& box) {
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    const SDL_Rect bars[] = {
        {0, 0, surface->w, box.y},                                            // above
        {0, box.y + box.height, surface->w, surface->h - box.y - box.height},  // below
        {0, box.y, box.x, box.height},                                        // left
        {box.x + box.width, box.y, surface->w - box.x - box.width, box.height},  // right
    };
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }
}

}  // namespace

bool DesktopWindow::open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    window_.reset(SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, initialWidth,
                                   initialHeight, SDL_WINDOW_RESIZABLE));
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_.get(), minimumWidth, minimumHeight);
    SDL_StartTextInput();
    return true;
}

void DesktopWindow::close() {
    frame_.reset();
    window_.reset();
}

void DesktopWindow::toggleFullScreen() {
    const bool fullScreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), fullScreen ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    stale_ = true;
}

bool DesktopWindow::fitFrame(platform::DisplaySize size) {
    if (frame_ && frame_->w == size.width && frame_->h == size.height) return true;
    frame_.reset();
    pixels_.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), 0);
    // renderDisplay writes 0xRRGGBB words row by row: a 32-bit XRGB surface over the same memory.
    frame_.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), size.width, size.height, 32,
                                                    size.width * 4, SDL_PIXELFORMAT_RGB888));
    return frame_ != nullptr;
}

bool DesktopWindow::presentIfChanged(std::uint64_t nowMs) {
    if (!window_) return false;
    const std::uint64_t version = platform::displayVersion();
    const platform::BlinkPhase phase = blinkPhaseAt(nowMs, blinkingOnDisplay());
    if (!stale_ && version == shownVersion_ && samePhase(phase, shownPhase_)) return false;

    const platform::DisplaySize size = platform::displaySize();
    if (size.width <= 0 || size.height <= 0 || !fitFrame(size)) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) return false;

    platform::renderDisplay(pixels_, phase);
    const Box box = letterbox(surface->w, surface->h);
    fillBars(surface, box);
    SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_BlitScaled(frame_.get(), nullptr, surface, &target);
    SDL_UpdateWindowSurface(window_.get());

    stale_ = false;
    shownVersion_ = version;
    shownPhase_ = phase;
    return true;
}

std::optional<std::uint64_t> DesktopWindow::nextChange(std::uint64_t nowMs) const {
    return nextBlinkFlip(nowMs, blinkingOnDisplay());
}

}  // namespace desktop
