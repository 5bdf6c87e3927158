/*
 * Checks blink timing and what blinks. blinkPhaseAt turns a millisecond clock and a Blinking mask
 * into cursor and attribute phases. nextBlinkFlip gives the next millisecond at which a masked
 * part changes. blinkingOnDisplay reads the screen set up by MachineFixture and reports which
 * parts blink.
 */
#include "platform/display_blink.h"

#include <gtest/gtest.h>

#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"

namespace {

using platform::Blinking;

constexpr Blinking both{true, true};

TEST(Blink, CursorFlipsEvery16AndAttributesEvery32FramesOf60Hz) {
    struct Case {
        std::uint64_t ms;
        bool cursorOn, blinkingOn;
    };
    // 16 frames = 266.67 ms, 32 frames = 533.33 ms.
    const Case cases[] = {
        {0, true, true},    {266, true, true},   {267, false, true},   {533, false, true},
        {534, true, false}, {800, false, false}, {1066, false, false}, {1067, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        // A 60 Hz frame is 1000/60 ms, so 266 is still inside the first 16 frames and 267 is past
        // them. Likewise 533 is before the attribute flip and 534 is after it. At 1067, past 64
        // frames (1066.67 ms), both phases are on again.
        const platform::BlinkPhase phase = platform::blinkPhaseAt(c.ms, both);
        EXPECT_EQ(phase.cursorOn, c.cursorOn);
        EXPECT_EQ(phase.blinkingOn, c.blinkingOn);
    }
}

TEST(Blink, WakesOnlyForFlipsOfWhatBlinks) {
    // Flip times are the first whole millisecond at or after a frame boundary, so 266.67 gives 267
    // and 533.33 gives 534.
    EXPECT_EQ(platform::nextBlinkFlip(0, both), 267u);
    EXPECT_EQ(platform::nextBlinkFlip(267, both), 534u);
    EXPECT_EQ(platform::nextBlinkFlip(0, {true, false}), 267u);
    // Only masked parts count: with attributes alone, the cursor's flip at 267 is skipped.
    EXPECT_EQ(platform::nextBlinkFlip(0, {false, true}), 534u);
    EXPECT_EQ(platform::nextBlinkFlip(534, {false, true}), 1067u);
    EXPECT_EQ(platform::nextBlinkFlip(100, {}), std::nullopt);
    // A part that does not blink stays in its on phase, so its flip is no change of the picture.
    for (const std::uint64_t ms : {0u, 300u, 600u, 900u}) {
        const platform::BlinkPhase phase = platform::blinkPhaseAt(ms, {});
        EXPECT_TRUE(phase.cursorOn);
        EXPECT_TRUE(phase.blinkingOn);
    }
}

TEST(Blink, FindsWhatBlinksOnTheDisplay) {
    testing_support::MachineFixture machine;
    EXPECT_EQ(platform::blinkingOnDisplay(), (Blinking{true, false}));  // a fresh text screen shows the cursor

    platform::setCursorShape(platform::CursorShape::hidden);
    EXPECT_EQ(platform::blinkingOnDisplay(), (Blinking{false, false}));

    // Attribute 0x8E has its top bit set, so this cell blinks while the hidden cursor does not.
    platform::writeCell({79, 24}, {'*', 0x8E});
    EXPECT_EQ(platform::blinkingOnDisplay(), (Blinking{false, true}));

    platform::enterGraphics();
    EXPECT_EQ(platform::blinkingOnDisplay(), (Blinking{false, false}));
}

}  // namespace
