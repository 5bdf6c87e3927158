#include "host/sdl/blink.h"

#include <gtest/gtest.h>

#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"

namespace {

using desktop::Blinking;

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
        const platform::BlinkPhase phase = desktop::blinkPhaseAt(c.ms, both);
        EXPECT_EQ(phase.cursorOn, c.cursorOn);
        EXPECT_EQ(phase.blinkingOn, c.blinkingOn);
    }
}

TEST(Blink, WakesOnlyForFlipsOfWhatBlinks) {
    EXPECT_EQ(desktop::nextBlinkFlip(0, both), 267u);
    EXPECT_EQ(desktop::nextBlinkFlip(267, both), 534u);
    EXPECT_EQ(desktop::nextBlinkFlip(0, {true, false}), 267u);
    EXPECT_EQ(desktop::nextBlinkFlip(0, {false, true}), 534u);
    EXPECT_EQ(desktop::nextBlinkFlip(534, {false, true}), 1067u);
    EXPECT_EQ(desktop::nextBlinkFlip(100, {}), std::nullopt);
    // A part that does not blink stays in its on phase, so its flip is no change of the picture.
    for (const std::uint64_t ms : {0u, 300u, 600u, 900u}) {
        const platform::BlinkPhase phase = desktop::blinkPhaseAt(ms, {});
        EXPECT_TRUE(phase.cursorOn);
        EXPECT_TRUE(phase.blinkingOn);
    }
}

TEST(Blink, FindsWhatBlinksOnTheDisplay) {
    testing_support::MachineFixture machine;
    EXPECT_EQ(desktop::blinkingOnDisplay(), (Blinking{true, false}));  // a fresh text screen shows the cursor

    platform::setCursorShape(platform::CursorShape::hidden);
    EXPECT_EQ(desktop::blinkingOnDisplay(), (Blinking{false, false}));

    platform::writeCell({79, 24}, {'*', 0x8E});
    EXPECT_EQ(desktop::blinkingOnDisplay(), (Blinking{false, true}));

    platform::enterGraphics();
    EXPECT_EQ(desktop::blinkingOnDisplay(), (Blinking{false, false}));
}

}  // namespace

namespace {

TEST(Blink, AFlipChangesTheRowsOfTheCursorAndOfTheBlinkingCharacters) {
    testing_support::MachineFixture machine;  // 16-line glyphs
    using desktop::RowRange;
    const platform::BlinkPhase on{true, true};
    const platform::BlinkPhase cursorOff{false, true};
    const platform::BlinkPhase blinkOff{true, false};
    const platform::BlinkPhase bothOff{false, false};

    platform::setCursorPosition({3, 5});
    platform::writeCell({0, 2}, {'a', 0x87});
    platform::writeCell({79, 7}, {'b', 0xF0});
    EXPECT_EQ(desktop::rowsChangedByBlink(on, on), RowRange{});
    EXPECT_EQ(desktop::rowsChangedByBlink(on, cursorOff), (RowRange{5 * 16, 6 * 16}));
    EXPECT_EQ(desktop::rowsChangedByBlink(cursorOff, on), (RowRange{5 * 16, 6 * 16}));
    EXPECT_EQ(desktop::rowsChangedByBlink(on, blinkOff), (RowRange{2 * 16, 8 * 16}));
    EXPECT_EQ(desktop::rowsChangedByBlink(blinkOff, cursorOff), (RowRange{2 * 16, 8 * 16}));

    platform::setCursorPosition({0, 20});
    EXPECT_EQ(desktop::rowsChangedByBlink(on, bothOff), (RowRange{2 * 16, 21 * 16}));
    platform::setCursorShape(platform::CursorShape::hidden);
    EXPECT_EQ(desktop::rowsChangedByBlink(on, cursorOff), RowRange{});

    platform::enterGraphics();
    EXPECT_EQ(desktop::rowsChangedByBlink(on, bothOff), RowRange{});
}

}  // namespace
