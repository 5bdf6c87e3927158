#include "host/sdl/letterbox.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using sdl::Box;

TEST(Letterbox, LargestCentredFourByThreeBox) {
    struct Case {
        int width, height;
        Box expected;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},        // exactly 4:3: no bars
        {1920, 1080, {240, 0, 1440, 1080}},  // wide screen: bars left and right
        {1000, 500, {167, 0, 666, 500}},     // odd remainder split evenly, rounded down
        {640, 800, {0, 160, 640, 480}},      // tall window: bars above and below
        {1001, 751, {0, 0, 1001, 750}},      // almost 4:3: a one-line bar at the bottom
        {0, 480, {}},
        {640, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Box box = sdl::letterbox(c.width, c.height);
        EXPECT_EQ(box, c.expected);
        // Whatever the window, the box lies inside it.
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, c.width);
        EXPECT_LE(box.y + box.height, c.height);
    }
}

TEST(Letterbox, IntegerBoxTakesWholeMultiplesOfThePicture) {
    struct Case {
        int width, height, pictureWidth, pictureHeight;
        Box expected;
    };
    const Case cases[] = {
        {640, 480, 640, 400, {0, 40, 640, 400}},         // the text screen, once, bars above and below
        {640, 480, 640, 480, {0, 0, 640, 480}},          // the graphics screen fills it
        {2560, 1440, 640, 400, {320, 120, 1920, 1200}},  // three times: the height decides
        {1920, 1080, 640, 480, {320, 60, 1280, 960}},    // twice: three times would be too tall
        {1279, 960, 640, 480, {319, 240, 640, 480}},     // a pixel short of twice: once
        {320, 240, 640, 480, {0, 0, 320, 240}},          // smaller than the picture: the 4:3 letterbox
        {640, 480, 0, 0, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.pictureWidth << "x"
                                        << c.pictureHeight);
        EXPECT_EQ(sdl::integerBox(c.width, c.height, c.pictureWidth, c.pictureHeight), c.expected);
    }
}

// The window opens at the largest whole multiple of the graphics screen whose
// window, title bar (32 here) included, fits the usable desktop area the
// desktop reports.
TEST(Letterbox, FirstWindowSizeIsTheLargestMultipleThatFits) {
    struct Case {
        std::optional<sdl::WindowSize> usable;
        sdl::WindowSize expected;
    };
    const Case cases[] = {
        {{{1280, 1024}}, {1280, 960}},                               // twice, with the title bar just room enough
        {{{1280, 991}}, {640, 480}},                                 // a panel takes a pixel too many: once
        {{{1920, 1040}}, {1280, 960}},                               // a full HD desktop with a panel: twice
        {{{3840, 2160}}, {2560, 1920}},                              // four times
        {{{1279, 2000}}, {640, 480}},                                // the width decides
        {{{800, 600}}, {640, 480}},                                  // smaller than the picture: still once
        {{{320, 200}}, {640, 480}},     {std::nullopt, {640, 480}},  // the desktop reports no usable area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.usable ? c.usable->width : 0) << "x"
                                        << (c.usable ? c.usable->height : 0));
        EXPECT_EQ(sdl::openingWindowSize(c.usable), c.expected);
    }
}

}  // namespace
