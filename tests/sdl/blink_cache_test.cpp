#include "host/sdl/blink_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using desktop::BlinkCache;
using desktop::RowRange;

constexpr int width = 4;
constexpr int height = 8;
constexpr platform::BlinkPhase on{true, true};
constexpr platform::BlinkPhase cursorOff{false, true};
constexpr platform::BlinkPhase bothOff{false, false};

// A frame whose rows `band` hold `inBand`, the rest `outside`.
std::vector<std::uint32_t> frame(RowRange band, std::uint32_t inBand, std::uint32_t outside = 7) {
    std::vector<std::uint32_t> pixels(width * height, outside);
    for (int row = band.begin; row < band.end; ++row) {
        for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(row * width + x)] = inBand;
    }
    return pixels;
}

TEST(BlinkCache, AFlipBackTakesThePhasesRowsFromTheCache) {
    const RowRange band{2, 4};
    BlinkCache cache;
    cache.reset(5, band, width, height);
    const auto shown = frame(band, 1);
    const auto flipped = frame(band, 2);
    cache.keep(5, on, shown);
    cache.keep(5, cursorOff, flipped);

    auto pixels = flipped;
    EXPECT_TRUE(cache.restore(5, on, pixels));
    EXPECT_EQ(pixels, shown);
    EXPECT_TRUE(cache.restore(5, cursorOff, pixels));
    EXPECT_EQ(pixels, flipped);

    // A phase never rendered, or other contents: nothing to take, the frame stays.
    EXPECT_FALSE(cache.restore(5, bothOff, pixels));
    EXPECT_FALSE(cache.restore(6, on, pixels));
    EXPECT_EQ(pixels, flipped);

    // New contents forget the old phases.
    cache.reset(6, band, width, height);
    EXPECT_FALSE(cache.restore(6, on, pixels));
}

TEST(BlinkCache, KeepsNothingForBandsTooLargeOrEmpty) {
    for (const RowRange band : {RowRange{0, 3}, RowRange{}, RowRange{6, 9}}) {
        SCOPED_TRACE(testing::Message() << band.begin << ".." << band.end);
        BlinkCache cache;
        cache.reset(1, band, width, height);
        cache.keep(1, on, frame({0, height}, 1));
        auto pixels = frame({0, height}, 2);
        EXPECT_FALSE(cache.restore(1, on, pixels));
        EXPECT_EQ(pixels, frame({0, height}, 2));
    }
}

}  // namespace
