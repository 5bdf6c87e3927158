/*
 * Checks BlinkCache, which keeps a band of pixel rows for each blink phase of one contents
 * version. reset names the version, the band and the picture size and forgets earlier keeps. keep
 * copies the band out of a full picture for one phase, and kept returns those rows for a version
 * and phase, or an empty range. Pictures here are 4 pixels wide and 8 high.
 */
#include "host/sdl/blink_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using sdl::BlinkCache;
using sdl::RowRange;

constexpr int width = 4;
constexpr int height = 8;
constexpr platform::BlinkPhase on{true, true};
constexpr platform::BlinkPhase cursorOff{false, true};
constexpr platform::BlinkPhase bothOff{false, false};

// A picture whose rows `band` hold `inBand`, the rest `outside`.
std::vector<std::uint32_t> picture(RowRange band, std::uint32_t inBand, std::uint32_t outside = 7) {
    std::vector<std::uint32_t> pixels(width * height, outside);
    for (int row = band.begin; row < band.end; ++row) {
        for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(row * width + x)] = inBand;
    }
    return pixels;
}

// Copies the returned rows into a vector so that EXPECT_EQ can compare them.
std::vector<std::uint32_t> kept(const BlinkCache& cache, std::uint64_t version, platform::BlinkPhase phase) {
    const auto rows = cache.kept(version, phase);
    return {rows.begin(), rows.end()};
}

TEST(BlinkCache, KeepsTheBandOfEachPhaseOfTheSameContents) {
    const RowRange band{2, 4};
    BlinkCache cache;
    cache.reset(5, band, width, height);
    cache.keep(5, on, picture(band, 1));
    cache.keep(5, cursorOff, picture(band, 2));
    EXPECT_EQ(cache.band(), band);
    // The band covers rows 2 and 3, so 2 × 4 = 8 pixels come back, all holding the band's value.
    EXPECT_EQ(kept(cache, 5, on), std::vector<std::uint32_t>(2 * width, 1));
    EXPECT_EQ(kept(cache, 5, cursorOff), std::vector<std::uint32_t>(2 * width, 2));

    // A phase never rendered, or other contents: nothing kept.
    EXPECT_TRUE(cache.kept(5, bothOff).empty());
    EXPECT_TRUE(cache.kept(6, on).empty());
    // A keep under version 6, while the cache holds 5, stores nothing that version 5 can read.
    cache.keep(6, bothOff, picture(band, 3));
    EXPECT_TRUE(cache.kept(5, bothOff).empty());

    // New contents forget the old phases.
    cache.reset(6, band, width, height);
    EXPECT_TRUE(cache.kept(6, on).empty());
}

TEST(BlinkCache, KeepsNothingForBandsTooLargeOrEmpty) {
    // The three-row band at the top, the empty band and the band running past row 8 all keep
    // nothing, even though keep is given a whole picture.
    for (const RowRange band : {RowRange{0, 3}, RowRange{}, RowRange{6, 9}}) {
        SCOPED_TRACE(testing::Message() << band.begin << ".." << band.end);
        BlinkCache cache;
        cache.reset(1, band, width, height);
        cache.keep(1, on, picture({0, height}, 1));
        EXPECT_TRUE(cache.kept(1, on).empty());
    }
}

}  // namespace
