#include "host/core/pointer_visibility.h"

#include <gtest/gtest.h>

namespace {

TEST(PointerVisibility, TheArrowHidesThreeSecondsAfterTheKeyboardTakesOver) {
    host_core::PointerVisibility arrow;
    EXPECT_TRUE(arrow.shown(0));
    EXPECT_EQ(arrow.nextChange(), std::nullopt);
    arrow.keyPressed(1000);
    arrow.keyPressed(2500);  // further keys do not put the hiding off
    EXPECT_EQ(arrow.nextChange(), std::optional<std::uint64_t>{4000});
    EXPECT_TRUE(arrow.shown(3999));
    EXPECT_FALSE(arrow.shown(4000));
    EXPECT_EQ(arrow.nextChange(), std::nullopt);
    arrow.keyPressed(5000);  // hidden stays hidden with nothing to count down
    EXPECT_EQ(arrow.nextChange(), std::nullopt);
    arrow.mouseUsed();
    EXPECT_TRUE(arrow.shown(5001));
    arrow.keyPressed(6000);
    arrow.mouseUsed();  // the mouse moved again before the time was up
    EXPECT_TRUE(arrow.shown(20000));
}

}  // namespace
