#include "host/sdl/sdl_video.h"

#include <SDL.h>

#include <algorithm>

#include "host/sdl/letterbox.h"
#include "host/sdl/scale.h"
#include "host/sdl/window_manager.h"
#include "platform/display.h"
#include "platform/display_blink.h"
#include "platform/text_console.h"

namespace sdl {

namespace {

constexpr const char* windowTitle = "Elemarium 2.0";
constexpr std::uint64_t noticeMs = 4000;

// The window's pixels are 32-bit 0xRRGGBB like the rendered display, so the
// host scales into them itself (and may redraw some rows alone); other
// formats go through SDL's converting blit, whole.
bool scalesDirectly(const SDL_Surface* surface) {
    return surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch % 4 == 0;
}

// Direct access to a surface's pixels, for as long as it lives.
struct SurfaceLock {
    explicit SurfaceLock(SDL_Surface* locked)
        : surface(locked), held(!SDL_MUSTLOCK(locked) || SDL_LockSurface(locked) == 0) {}
    ~SurfaceLock() {
        if (held && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;
    SDL_Surface* surface;
    bool held;
};

// Where no window system answers, SDL falls back on drivers that draw into
// memory only; the program would then run unseen. Those count only when the
// user asked for them by name (SDL_VIDEODRIVER).
bool showsOnAScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked != nullptr && *asked != '\0') return true;
    return SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

// Paints the window black around the display's box.
void fillBars(SDL_Surface* surface, const Box& box) {
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    const SDL_Rect bars[] = {
        {0, 0, surface->w, box.y},                                               // above
        {0, box.y + box.height, surface->w, surface->h - box.y - box.height},    // below
        {0, box.y, box.x, box.height},                                           // left
        {box.x + box.width, box.y, surface->w - box.x - box.width, box.height},  // right
    };
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }
}

}  // namespace

bool ProgramWindow::open() {
    // The window surface is drawn by the CPU and handed to the window system
    // as it is; SDL would otherwise route it through an OpenGL texture, which
    // costs start-up time and many megabytes for no gain at this size.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    if (!showsOnAScreen()) {
        SDL_SetError("no window system to show the window on");
        return false;
    }
    SDL_Rect usable{};
    const WindowSize size = openingWindowSize(SDL_GetDisplayUsableBounds(0, &usable) == 0
                                                  ? std::optional<WindowSize>(WindowSize{usable.w, usable.h})
                                                  : std::nullopt);
    window_.reset(SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.width,
                                   size.height, SDL_WINDOW_RESIZABLE));
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_.get(), graphicsScreen.width, graphicsScreen.height);
    SDL_StartTextInput();
    return true;
}

Box ProgramWindow::boxIn(int windowWidth, int windowHeight) const {
    if (scaling_ == Scaling::sharpBilinear) return letterbox(windowWidth, windowHeight);
    const platform::DisplaySize size = platform::displaySize();
    return integerBox(windowWidth, windowHeight, size.width, size.height);
}

void ProgramWindow::toggleFullScreen() {
    SDL_Window* window = window_.get();
    switch (fullScreen_) {
        case FullScreen::off: {
            SDL_GetWindowSize(window, &windowedWidth_, &windowedHeight_);
            SDL_Rect screen{};
            if (windowManagerRuns(window) || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) {
                SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
                fullScreen_ = FullScreen::byWindowManager;
            } else {
                // Nobody would grant the request, while SDL would take the
                // window for as large as the screen and draw past its edges.
                SDL_SetWindowPosition(window, screen.x, screen.y);
                SDL_SetWindowSize(window, screen.w, screen.h);
                fullScreen_ = FullScreen::bySize;
            }
            break;
        }
        case FullScreen::byWindowManager:
            SDL_SetWindowFullscreen(window, 0);
            // Back to the window's own size, should the window manager not restore it.
            SDL_SetWindowSize(window, windowedWidth_, windowedHeight_);
            fullScreen_ = FullScreen::off;
            break;
        case FullScreen::bySize:
            // Back to its size, in the screen's corner: where no window
            // manager runs, SDL does not learn where the window was moved.
            SDL_SetWindowSize(window, windowedWidth_, windowedHeight_);
            fullScreen_ = FullScreen::off;
            break;
    }
    stale_ = true;
}

void ProgramWindow::showNotice(const std::string& notice, std::uint64_t nowMs) {
    if (!window_) return;
    SDL_SetWindowTitle(window_.get(), (std::string(windowTitle) + " - " + notice).c_str());
    noticeEndsMs_ = nowMs + noticeMs;
}

platform::BlinkPhase ProgramWindow::shownPhaseAt(std::uint64_t nowMs) const {
    return platform::blinkPhaseAt(nowMs, platform::blinkingOnDisplay());
}

bool ProgramWindow::presentIfChanged(std::uint64_t nowMs) {
    if (!window_) return false;
    if (noticeEndsMs_ && nowMs >= *noticeEndsMs_) {
        SDL_SetWindowTitle(window_.get(), windowTitle);
        noticeEndsMs_.reset();
    }
    const platform::DisplayFrame frame = platform::currentFrame(shownPhaseAt(nowMs));
    if (!stale_ && shown_ == frame) return false;
    if (frame.size.width <= 0 || frame.size.height <= 0) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) return false;
    const Box box = boxIn(surface->w, surface->h);

    if (stale_ || !shown_ || shown_->size != frame.size || !scalesDirectly(surface)) {
        showWhole(surface, box, frame.phase);
    } else {
        showRows(surface, box, platform::rowsToRedraw(shown_, frame), frame.phase);
    }
    stale_ = false;
    shown_ = frame;
    return true;
}

std::optional<host_core::PicturePoint> ProgramWindow::pictureAt(int windowX, int windowY) const {
    if (!window_) return std::nullopt;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const platform::DisplaySize size = platform::displaySize();
    return picturePointAt(boxIn(width, height), size.width, size.height, windowX, windowY);
}

void ProgramWindow::showWhole(SDL_Surface* surface, const Box& box, platform::BlinkPhase phase) {
    const platform::DisplaySize size = platform::displaySize();
    const bool direct = scalesDirectly(surface);
    if (direct && box.width >= size.width && box.height >= size.height) {
        // The window holds the picture before it is scaled up over itself:
        // no picture apart from the window's own pixels.
        const SurfaceLock lock(surface);
        if (!lock.held) return;
        const PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4};
        const std::span<std::uint32_t> picture(
            target.pixels, static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
        platform::renderDisplay(picture, phase);
        scaleRows({picture, size.width, size.height}, target, box, {0, box.height});
    } else if (fitSeparatePicture(size)) {
        platform::renderDisplay(separatePixels_, phase);
        if (direct) {
            const SurfaceLock lock(surface);
            if (!lock.held) return;
            scaleRows({separatePixels_, size.width, size.height},
                      {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4}, box, {0, box.height});
        } else {
            SDL_Rect area{box.x, box.y, box.width, box.height};
            SDL_BlitScaled(separateSurface_.get(), nullptr, surface, &area);
        }
    }
    fillBars(surface, box);
    SDL_UpdateWindowSurface(window_.get());
}

void ProgramWindow::showRows(SDL_Surface* surface, const Box& box, const platform::PictureRows& rows,
                             platform::BlinkPhase phase) {
    const platform::DisplaySize size = platform::displaySize();
    // The changed rows go a few at a time through a small band, rendered with
    // the row on each side that the box rows on their edges mix in: no
    // picture of the whole display is kept.
    constexpr int rowsAtATime = 16;
    std::vector<std::uint32_t> band(static_cast<std::size_t>(size.width) * (rowsAtATime + 2));
    std::vector<SDL_Rect> areas;
    {
        const SurfaceLock lock(surface);
        if (!lock.held) return;
        const PixelTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4};
        for (const platform::RowRange& run : rows.runs()) {
            for (int first = run.begin; first < run.end; first += rowsAtATime) {
                const RowRange changed{first, std::min(first + rowsAtATime, run.end)};
                const RowRange rendered = withNeighbours(changed, size.height);
                platform::renderDisplayRows(band, phase, rendered);
                const RowRange boxRows = boxRowsShowing(changed, box.height, size.height);
                if (boxRows.empty()) continue;
                scaleRows({band, size.width, size.height, rendered.begin}, target, box, boxRows);
                areas.push_back({box.x, box.y + boxRows.begin, box.width, boxRows.end - boxRows.begin});
            }
        }
    }
    if (!areas.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), static_cast<int>(areas.size()));
}

bool ProgramWindow::fitSeparatePicture(platform::DisplaySize size) {
    if (separateSurface_ && separateSurface_->w == size.width && separateSurface_->h == size.height) {
        return true;
    }
    separateSurface_.reset();
    separatePixels_.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), 0);
    // renderDisplay writes 0xRRGGBB words row by row: a 32-bit XRGB surface over the same memory.
    separateSurface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(separatePixels_.data(), size.width, size.height, 32,
                                                              size.width * 4, SDL_PIXELFORMAT_RGB888));
    return separateSurface_ != nullptr;
}

}  // namespace sdl
