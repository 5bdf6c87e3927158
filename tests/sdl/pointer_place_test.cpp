#include "host/sdl/pointer_place.h"

#include <gtest/gtest.h>

namespace {

using host_core::PicturePoint;
using sdl::Box;

// A 1920x1080 window shows the 640x400 text picture in the box from x 240,
// 1440 wide: 2.25 window pixels to a picture pixel across and 2.7 down.
TEST(PointerPlace, WindowPositionsLandOnThePixelTheScalingShowsThere) {
    const Box box = sdl::letterbox(1920, 1080);
    struct Case {
        int x, y;
        std::optional<PicturePoint> expected;
    };
    const Case cases[] = {
        {240, 0, PicturePoint{0, 0}},
        {1679, 1079, PicturePoint{639, 399}},
        {241, 2, PicturePoint{0, 0}},
        {243, 3, PicturePoint{1, 1}},
        {960, 540, PicturePoint{320, 200}},
        {239, 500, std::nullopt},   // the bar on the left
        {1680, 500, std::nullopt},  // the bar on the right
        {-1, -1, std::nullopt},
        {1000, 1080, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(sdl::picturePointAt(box, 640, 400, c.x, c.y), c.expected);
    }
    // Every box pixel maps inside the picture.
    for (int x = box.x; x < box.x + box.width; x += 7) {
        const auto point = sdl::picturePointAt(box, 640, 480, x, box.y + box.height - 1);
        ASSERT_TRUE(point.has_value());
        EXPECT_LT(point->x, 640);
        EXPECT_EQ(point->y, 479);
    }
}

}  // namespace
