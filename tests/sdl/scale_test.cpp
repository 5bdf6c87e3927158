#include "host/sdl/scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using desktop::Box;
using desktop::RowRange;

// A picture whose every pixel differs, drawn into a window with bars around the box.
struct Scene {
    int pictureWidth, pictureHeight;
    int windowWidth, windowHeight;
};

constexpr std::uint32_t untouched = 0xDEADBEEF;

std::vector<std::uint32_t> numberedPicture(int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i);
    return pixels;
}

std::vector<std::uint32_t> scale(const Scene& s, const std::vector<std::uint32_t>& picture, RowRange rows) {
    std::vector<std::uint32_t> window(static_cast<std::size_t>(s.windowWidth * s.windowHeight), untouched);
    const Box box = desktop::letterbox(s.windowWidth, s.windowHeight);
    desktop::scaleRows({picture, s.pictureWidth, s.pictureHeight}, {window.data(), s.windowWidth}, box, rows);
    return window;
}

const Scene scenes[] = {
    {640, 400, 640, 480},   // text in a window of the graphics screen's size
    {640, 350, 1000, 500},  // 14-line text, wide window
    {640, 480, 640, 480},   // graphics, one to one
    {640, 480, 320, 300},   // graphics, shrunk into a tall window
    {4, 2, 8, 6},
};

TEST(Scale, EachBoxPixelShowsThePicturePixelAtItsCentre) {
    for (const Scene& s : scenes) {
        SCOPED_TRACE(testing::Message() << s.pictureWidth << "x" << s.pictureHeight << " in " << s.windowWidth
                                        << "x" << s.windowHeight);
        const auto picture = numberedPicture(s.pictureWidth, s.pictureHeight);
        const Box box = desktop::letterbox(s.windowWidth, s.windowHeight);
        const auto window = scale(s, picture, {0, box.height});
        for (int y = 0; y < s.windowHeight; ++y) {
            for (int x = 0; x < s.windowWidth; ++x) {
                const bool inBox =
                    x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
                std::uint32_t expected = untouched;
                if (inBox) {
                    // The centre of box pixel (x, y), in picture coordinates, rounded down.
                    const double px = (x - box.x + 0.5) * s.pictureWidth / box.width;
                    const double py = (y - box.y + 0.5) * s.pictureHeight / box.height;
                    expected = picture[static_cast<std::size_t>(static_cast<int>(py) * s.pictureWidth +
                                                                static_cast<int>(px))];
                }
                ASSERT_EQ(window[static_cast<std::size_t>(y * s.windowWidth + x)], expected)
                    << "at " << x << "," << y;
            }
        }
    }
}

TEST(Scale, BandsOfPictureRowsRedrawExactlyTheirPartOfTheWhole) {
    for (const Scene& s : scenes) {
        SCOPED_TRACE(testing::Message() << s.pictureWidth << "x" << s.pictureHeight << " in " << s.windowWidth
                                        << "x" << s.windowHeight);
        const auto picture = numberedPicture(s.pictureWidth, s.pictureHeight);
        const Box box = desktop::letterbox(s.windowWidth, s.windowHeight);
        const auto whole = scale(s, picture, {0, box.height});
        // Bands of one text row (16 lines) each, and of single lines: together they
        // cover every box row exactly once.
        for (const int bandHeight : {16, 1}) {
            int nextBoxRow = 0;
            for (int first = 0; first < s.pictureHeight; first += bandHeight) {
                const RowRange rows =
                    desktop::boxRowsShowing({first, first + bandHeight}, box.height, s.pictureHeight);
                if (rows.empty()) continue;  // a shrunk picture skips some of its lines
                EXPECT_EQ(rows.begin, nextBoxRow);
                nextBoxRow = rows.end;
                const auto band = scale(s, picture, rows);
                // The band's rows, and the rows just outside it that it must leave alone.
                const int firstChecked = std::max(0, box.y + rows.begin - 1);
                const int endChecked = std::min(s.windowHeight, box.y + rows.end + 1);
                for (int y = firstChecked; y < endChecked; ++y) {
                    const bool inBand = y >= box.y + rows.begin && y < box.y + rows.end;
                    for (int x = box.x; x < box.x + box.width; ++x) {
                        const auto at = static_cast<std::size_t>(y * s.windowWidth + x);
                        ASSERT_EQ(band[at], inBand ? whole[at] : untouched)
                            << "band from " << first << ", at " << x << "," << y;
                    }
                }
            }
            EXPECT_EQ(nextBoxRow, box.height);
        }
    }
}

TEST(Scale, APictureInTheWindowsOwnPixelsScalesUpOverItself) {
    for (const Scene& s : scenes) {
        const Box box = desktop::letterbox(s.windowWidth, s.windowHeight);
        if (box.width < s.pictureWidth || box.height < s.pictureHeight) continue;  // only growing
        SCOPED_TRACE(testing::Message() << s.pictureWidth << "x" << s.pictureHeight << " in " << s.windowWidth
                                        << "x" << s.windowHeight);
        const auto picture = numberedPicture(s.pictureWidth, s.pictureHeight);
        const auto apart = scale(s, picture, {0, box.height});

        std::vector<std::uint32_t> window(static_cast<std::size_t>(s.windowWidth * s.windowHeight),
                                          untouched);
        std::copy(picture.begin(), picture.end(), window.begin());
        desktop::scaleRows({{window.data(), picture.size()}, s.pictureWidth, s.pictureHeight},
                           {window.data(), s.windowWidth}, box, {0, box.height});
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                const auto at = static_cast<std::size_t>(y * s.windowWidth + x);
                ASSERT_EQ(window[at], apart[at]) << "at " << x << "," << y;
            }
        }
    }
}

TEST(Scale, ABandKeptApartDrawsItsRowsAsTheWholePictureDoes) {
    const Scene s{640, 400, 1000, 500};
    const Box box = desktop::letterbox(s.windowWidth, s.windowHeight);
    const auto picture = numberedPicture(s.pictureWidth, s.pictureHeight);
    const auto whole = scale(s, picture, {0, box.height});
    const RowRange band{80, 112};  // text rows 5 and 6
    const std::vector<std::uint32_t> bandPixels(picture.begin() + band.begin * s.pictureWidth,
                                                picture.begin() + band.end * s.pictureWidth);

    std::vector<std::uint32_t> window(static_cast<std::size_t>(s.windowWidth * s.windowHeight), untouched);
    // Asked for every row, the band draws only those it holds.
    desktop::scaleRows({bandPixels, s.pictureWidth, s.pictureHeight, band.begin},
                       {window.data(), s.windowWidth}, box, {0, box.height});
    const RowRange rows = desktop::boxRowsShowing(band, box.height, s.pictureHeight);
    ASSERT_FALSE(rows.empty());
    for (int y = 0; y < s.windowHeight; ++y) {
        const bool inBand = y >= box.y + rows.begin && y < box.y + rows.end;
        for (int x = box.x; x < box.x + box.width; ++x) {
            const auto at = static_cast<std::size_t>(y * s.windowWidth + x);
            ASSERT_EQ(window[at], inBand ? whole[at] : untouched) << "at " << x << "," << y;
        }
    }
}

}  // namespace
