#include "host/sdl/scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using sdl::Box;
using sdl::RowRange;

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
    const Box box = sdl::letterbox(s.windowWidth, s.windowHeight);
    sdl::scaleRows({picture, s.pictureWidth, s.pictureHeight}, {window.data(), s.windowWidth}, box, rows);
    return window;
}

const Scene scenes[] = {
    {640, 400, 640, 480},   // text in a window of the graphics screen's size
    {640, 350, 1000, 500},  // 14-line text, wide window
    {640, 480, 640, 480},   // graphics, one to one
    {640, 480, 320, 300},   // graphics, shrunk into a tall window
    {4, 2, 8, 6},
};

TEST(Scale, SharpBilinearTapsMixOnlyOnTheEdgesOfEnlargedPixels) {
    using sdl::Tap;
    struct Case {
        int boxLength, pictureLength;
        std::vector<Tap> taps;
    };
    const Case cases[] = {
        // Two pixels in five: each enlarged twice, the middle on the edge, half and half.
        {5, 2, {{0, 0, 0}, {0, 0, 0}, {0, 1, 128}, {1, 1, 0}, {1, 1, 0}}},
        // One to one and whole multiples mix nothing.
        {3, 3, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}},
        {6, 2, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}},
        // Three in four (less than twice): plain linear between the pixels.
        {4, 3, {{0, 0, 0}, {0, 1, 160}, {1, 2, 96}, {2, 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictureLength << " in " << c.boxLength);
        for (int at = 0; at < c.boxLength; ++at) {
            EXPECT_EQ(sdl::sharpBilinearTap(at, c.boxLength, c.pictureLength), c.taps[static_cast<std::size_t>(at)])
                << "at " << at;
        }
    }
}

TEST(Scale, EveryPictureRowCoversAnEqualShareOfTheBox) {
    // Nearest neighbour would give the text screen's rows 1 and 2 box rows at
    // 400 in 480, and 2 and 3 at 400 in 960: uneven lines.
    struct Case {
        int boxLength, pictureLength;
    };
    const Case cases[] = {{480, 400}, {960, 400}, {1080, 400}, {500, 350}, {1024, 480}, {1440, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictureLength << " in " << c.boxLength);
        std::vector<int> share(static_cast<std::size_t>(c.pictureLength), 0);  // in 256ths of a box pixel
        for (int at = 0; at < c.boxLength; ++at) {
            const sdl::Tap tap = sdl::sharpBilinearTap(at, c.boxLength, c.pictureLength);
            ASSERT_GE(tap.first, 0);
            ASSERT_LE(tap.first, tap.second);
            ASSERT_LT(tap.second, c.pictureLength);
            ASSERT_LE(tap.second, tap.first + 1);
            share[static_cast<std::size_t>(tap.first)] += sdl::fullWeight - tap.weight;
            share[static_cast<std::size_t>(tap.second)] += tap.weight;
        }
        const double expected = 256.0 * c.boxLength / c.pictureLength;
        for (int row = 1; row + 1 < c.pictureLength; ++row) {
            EXPECT_NEAR(share[static_cast<std::size_t>(row)], expected, 64) << "picture row " << row;
        }
    }
}

TEST(Scale, EdgePixelsMixTheirNeighboursColours) {
    // Black and white side by side, two pixels in five each way.
    const std::vector<std::uint32_t> picture{0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF};
    std::vector<std::uint32_t> window(25, untouched);
    sdl::scaleRows({picture, 2, 2}, {window.data(), 5}, {0, 0, 5, 5}, {0, 5});
    const std::uint32_t row[] = {0x000000, 0x000000, 0x7F7F7F, 0xFFFFFF, 0xFFFFFF};
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) EXPECT_EQ(window[static_cast<std::size_t>(y * 5 + x)], row[x]) << x << "," << y;
    }
    // Colours mix channel by channel.
    const std::vector<std::uint32_t> colours{0xFF0000, 0x00FF80};
    std::vector<std::uint32_t> line(5, untouched);
    sdl::scaleRows({colours, 2, 1}, {line.data(), 5}, {0, 0, 5, 1}, {0, 1});
    EXPECT_EQ(line[2], 0x7F7F40u);
}

TEST(Scale, BandsOfPictureRowsRedrawExactlyTheirPartOfTheWhole) {
    for (const Scene& s : scenes) {
        SCOPED_TRACE(testing::Message() << s.pictureWidth << "x" << s.pictureHeight << " in " << s.windowWidth << "x"
                                        << s.windowHeight);
        const auto picture = numberedPicture(s.pictureWidth, s.pictureHeight);
        const Box box = sdl::letterbox(s.windowWidth, s.windowHeight);
        const auto whole = scale(s, picture, {0, box.height});
        // Bands of one text row (16 lines) each, and of single lines: together they
        // cover every box row, those on the edge between two bands in both.
        for (const int bandHeight : {16, 1}) {
            int nextBoxRow = 0;
            for (int first = 0; first < s.pictureHeight; first += bandHeight) {
                const RowRange rows = sdl::boxRowsShowing({first, first + bandHeight}, box.height, s.pictureHeight);
                if (rows.empty()) continue;         // a shrunk picture skips some of its lines
                EXPECT_LE(rows.begin, nextBoxRow);  // no box row left out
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
        const Box box = sdl::letterbox(s.windowWidth, s.windowHeight);
        if (box.width < s.pictureWidth || box.height < s.pictureHeight) continue;  // only growing
        SCOPED_TRACE(testing::Message() << s.pictureWidth << "x" << s.pictureHeight << " in " << s.windowWidth << "x"
                                        << s.windowHeight);
        const auto picture = numberedPicture(s.pictureWidth, s.pictureHeight);
        const auto apart = scale(s, picture, {0, box.height});

        std::vector<std::uint32_t> window(static_cast<std::size_t>(s.windowWidth * s.windowHeight), untouched);
        std::copy(picture.begin(), picture.end(), window.begin());
        sdl::scaleRows({{window.data(), picture.size()}, s.pictureWidth, s.pictureHeight},
                       {window.data(), s.windowWidth}, box, {0, box.height});
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                const auto at = static_cast<std::size_t>(y * s.windowWidth + x);
                ASSERT_EQ(window[at], apart[at]) << "at " << x << "," << y;
            }
        }
    }
}

TEST(Scale, ABandKeptApartWithItsNeighboursDrawsItsRowsAsTheWholePictureDoes) {
    const Scene s{640, 400, 1000, 500};
    const Box box = sdl::letterbox(s.windowWidth, s.windowHeight);
    const auto picture = numberedPicture(s.pictureWidth, s.pictureHeight);
    const auto whole = scale(s, picture, {0, box.height});
    const RowRange band{80, 112};  // text rows 5 and 6
    const RowRange kept = sdl::withNeighbours(band, s.pictureHeight);
    EXPECT_EQ(kept, (RowRange{79, 113}));
    const std::vector<std::uint32_t> keptPixels(picture.begin() + kept.begin * s.pictureWidth,
                                                picture.begin() + kept.end * s.pictureWidth);

    std::vector<std::uint32_t> window(static_cast<std::size_t>(s.windowWidth * s.windowHeight), untouched);
    // Asked for every row, the kept rows draw only the box rows they make whole.
    sdl::scaleRows({keptPixels, s.pictureWidth, s.pictureHeight, kept.begin}, {window.data(), s.windowWidth}, box,
                   {0, box.height});
    const RowRange rows = sdl::boxRowsShowing(band, box.height, s.pictureHeight);
    ASSERT_FALSE(rows.empty());
    for (int y = 0; y < s.windowHeight; ++y) {
        const bool inBand = y >= box.y + rows.begin && y < box.y + rows.end;
        const bool drawn = window[static_cast<std::size_t>(y * s.windowWidth + box.x)] != untouched;
        if (inBand) {
            ASSERT_TRUE(drawn) << "box row " << y;
        }
        if (!drawn) continue;
        for (int x = box.x; x < box.x + box.width; ++x) {
            const auto at = static_cast<std::size_t>(y * s.windowWidth + x);
            ASSERT_EQ(window[at], whole[at]) << "at " << x << "," << y;
        }
    }
    EXPECT_EQ(sdl::withNeighbours({0, 16}, 400), (RowRange{0, 17}));
    EXPECT_EQ(sdl::withNeighbours({384, 400}, 400), (RowRange{383, 400}));
    EXPECT_EQ(sdl::withNeighbours({}, 400), RowRange{});
}

}  // namespace
