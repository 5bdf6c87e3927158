/*
 * Checks rowsChangedByBlink, which gives the pixel rows that differ between two blink phases, at
 * 16 pixel rows per text row. A change in the first flag covers the cursor's text row. A change in
 * the second covers the span from the first to the last row holding a blinking cell: here rows 2
 * and 7, giving 32..128. Both changes together give one span, such as 32..336 once the cursor is
 * on row 20, and a hidden cursor or graphics mode gives none.
 */
#include "host/sdl/blink.h"

#include <gtest/gtest.h>

#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"

namespace {

TEST(Blink, AFlipChangesTheRowsOfTheCursorAndOfTheBlinkingCharacters) {
    testing_support::MachineFixture machine;  // 16-line glyphs
    using sdl::RowRange;
    const platform::BlinkPhase on{true, true};
    const platform::BlinkPhase cursorOff{false, true};
    const platform::BlinkPhase blinkOff{true, false};
    const platform::BlinkPhase bothOff{false, false};

    platform::setCursorPosition({3, 5});
    platform::writeCell({0, 2}, {'a', 0x87});
    platform::writeCell({79, 7}, {'b', 0xF0});
    EXPECT_EQ(sdl::rowsChangedByBlink(on, on), RowRange{});
    EXPECT_EQ(sdl::rowsChangedByBlink(on, cursorOff), (RowRange{5 * 16, 6 * 16}));
    EXPECT_EQ(sdl::rowsChangedByBlink(cursorOff, on), (RowRange{5 * 16, 6 * 16}));
    EXPECT_EQ(sdl::rowsChangedByBlink(on, blinkOff), (RowRange{2 * 16, 8 * 16}));
    EXPECT_EQ(sdl::rowsChangedByBlink(blinkOff, cursorOff), (RowRange{2 * 16, 8 * 16}));

    platform::setCursorPosition({0, 20});
    EXPECT_EQ(sdl::rowsChangedByBlink(on, bothOff), (RowRange{2 * 16, 21 * 16}));
    platform::setCursorShape(platform::CursorShape::hidden);
    EXPECT_EQ(sdl::rowsChangedByBlink(on, cursorOff), RowRange{});

    platform::enterGraphics();
    EXPECT_EQ(sdl::rowsChangedByBlink(on, bothOff), RowRange{});
}

}  // namespace
