// The window redraws only the rows that changed, yet always shows what a
// whole redraw shows: checked in SDL's dummy video driver, whose window
// surface lives in memory, through text changes, blink flips, the graphics
// screen and back.

#include "host/sdl/sdl_video.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"

namespace {

// Copies the window surface row by row into one flat vector, reading each pixel as 32 bits. It
// returns an empty vector when there is no surface.
std::vector<std::uint32_t> windowPixels(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
        // A row can be padded beyond w * 4 bytes, so each row starts at y * pitch bytes rather
        // than at y * w pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

TEST(SdlVideo, RedrawingTheChangedRowsShowsWhatAWholeRedrawShows) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing_support::MachineFixture machine;
    for (const sdl::Scaling scaling : {sdl::Scaling::sharpBilinear, sdl::Scaling::integer}) {
        SCOPED_TRACE(scaling == sdl::Scaling::integer ? "integer" : "sharp bilinear");
        sdl::ProgramWindow window(scaling);
        ASSERT_TRUE(window.open()) << SDL_GetError();
        // SDL numbers windows from 1 in the order they are created, so the window of the second
        // pass, integer scaling, is 2.
        SDL_Window* sdlWindow = SDL_GetWindowFromID(scaling == sdl::Scaling::integer ? 2 : 1);
        ASSERT_NE(sdlWindow, nullptr);
        std::uint64_t nowMs = 0;
        // The first present draws the whole screen and reports true. A second present with nothing
        // changed must report false.
        ASSERT_TRUE(window.presentIfChanged(nowMs));
        EXPECT_FALSE(window.presentIfChanged(nowMs)) << "nothing changed";

        // A fixed seed makes any failing step repeat exactly.
        std::mt19937 random(11);
        const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
        for (int step = 0; step < 120; ++step) {
            SCOPED_TRACE(step);
            // Steps 60 to 99 run on the graphics screen, so both the switch into it and the switch
            // back are compared.
            if (step == 60) platform::enterGraphics();
            if (step == 100) platform::leaveGraphics();
            // Zero to three changes per step, so some steps change nothing and only the clock
            // moves.
            for (int change = pick(4); change > 0; --change) {
                if (platform::showingGraphics()) {
                    const int x = pick(640);
                    const int y = pick(480);
                    platform::fillRectangle(x, y, x + pick(60), y + pick(8), byte());
                } else if (pick(3) == 0) {
                    platform::setCursorPosition({pick(80), pick(25)});
                } else {
                    platform::writeCell({pick(80), pick(25)}, {byte(), byte()});
                }
            }
            nowMs += static_cast<std::uint64_t>(pick(400));  // now and then a blink flip
            window.presentIfChanged(nowMs);
            const std::vector<std::uint32_t> changedRowsDrawn = windowPixels(sdlWindow);
            // Forces the next present to redraw everything, giving a reference image to compare
            // with the incremental one.
            window.invalidate();
            ASSERT_TRUE(window.presentIfChanged(nowMs));
            ASSERT_TRUE(changedRowsDrawn == windowPixels(sdlWindow)) << "the window differs from a whole redraw";
        }
    }
    SDL_Quit();
}

}  // namespace
