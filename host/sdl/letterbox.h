#pragma once
// Where the PC display goes in the window: the largest rectangle of a PC
// monitor's 4:3 shape, centred, with black bars around it; or, for square
// pixels, the picture at the largest whole multiple of its size. And the
// window's first size, a whole multiple of the graphics screen, from what the
// desktop reports.

#include <optional>

#include "platform/display_render.h"

namespace sdl {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// A range of pixel rows, of the picture or of the box.
using RowRange = platform::RowRange;

constexpr Box letterbox(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    // Compared as products so that the exact 4:3 case is neither too wide nor too tall.
    const long long wide = static_cast<long long>(windowWidth) * 3;
    const long long tall = static_cast<long long>(windowHeight) * 4;
    const int width = wide > tall ? static_cast<int>(tall / 3) : windowWidth;
    const int height = wide > tall ? windowHeight : static_cast<int>(wide / 4);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

// The picture of `pictureWidth` × `pictureHeight` pixels at the largest whole
// multiple that fits the window, centred; in a window smaller than the
// picture, the 4:3 letterbox.
constexpr Box integerBox(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return letterbox(windowWidth, windowHeight);
    const int across = windowWidth / pictureWidth;
    const int down = windowHeight / pictureHeight;
    const int factor = across < down ? across : down;
    if (factor < 1) return letterbox(windowWidth, windowHeight);
    const int width = pictureWidth * factor;
    const int height = pictureHeight * factor;
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The window's first size: the picture at the largest whole multiple, at
// least once, that fits the usable desktop area with `titleHeight` to spare
// above it for the window's title bar.
constexpr WindowSize firstWindowSize(int usableWidth, int usableHeight, int pictureWidth, int pictureHeight,
                                     int titleHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return {pictureWidth, pictureHeight};
    const int across = usableWidth / pictureWidth;
    const int down = (usableHeight - titleHeight) / pictureHeight;
    int factor = across < down ? across : down;
    if (factor < 1) factor = 1;
    return {pictureWidth * factor, pictureHeight * factor};
}

// The window opens at a whole multiple of the graphics screen, a PC
// monitor's 4:3, as large as the desktop allows (so that the first look is
// crisp), and may be made no smaller than the graphics screen.
constexpr WindowSize graphicsScreen{640, 480};
// Room left on the desktop for the window's title bar and frame.
constexpr int titleBarHeight = 32;

// The window's first size from the usable area the desktop reports; the
// graphics screen once where it reports none.
constexpr WindowSize openingWindowSize(std::optional<WindowSize> usableArea) {
    if (!usableArea) return graphicsScreen;
    return firstWindowSize(usableArea->width, usableArea->height, graphicsScreen.width, graphicsScreen.height,
                           titleBarHeight);
}

}  // namespace sdl
