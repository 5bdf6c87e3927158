/*
 * Checks pointer input. deliverPointer holds each event's position to the screen in force and
 * queues it, and takePointerEvent and nextPointerEvent read that queue. screenPointAt maps a pixel
 * position to a text cell, or to the pixel itself in graphics. A double click's second press is
 * queued only while its first press still belongs to the same gesture, and a flush or a mode
 * change ends that gesture. Each test builds its own MachineFixture, which starts in text mode
 * until enterGraphics is called.
 */
#include "platform/pointer.h"

#include <gtest/gtest.h>

#include "platform/graphics_screen.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"

namespace {

using platform::PointerAction;
using platform::PointerEvent;

TEST(Pointer, PositionsAreHeldToTheScreenShown) {
    testing_support::MachineFixture machine;
    // In text mode -5 is raised to 0 and 99 is lowered to the last row, 24. In graphics, 700
    // becomes 639, -1 becomes 0, and 639,479 is kept.
    platform::deliverPointer({PointerAction::leftPress, false, -5, 99});
    EXPECT_EQ(platform::takePointerEvent(), (PointerEvent{PointerAction::leftPress, false, 0, 24}));
    platform::enterGraphics();
    platform::deliverPointer({PointerAction::wheelUp, false, 700, -1});
    platform::deliverPointer({PointerAction::rightPress, false, 639, 479});
    EXPECT_EQ(platform::takePointerEvent(), (PointerEvent{PointerAction::wheelUp, false, 639, 0}));
    EXPECT_EQ(platform::takePointerEvent(), (PointerEvent{PointerAction::rightPress, false, 639, 479}));
    EXPECT_EQ(platform::takePointerEvent(), std::nullopt);
}

TEST(Pointer, TheQueueHoldsSixteenEventsAndDropsTheRest) {
    testing_support::MachineFixture machine;
    // Twenty presses go into a queue of pointerQueueCapacity. The head still has x 0, so the
    // overflow drops the newest arrivals and keeps the oldest.
    for (int i = 0; i < 20; ++i) platform::deliverPointer({PointerAction::leftPress, false, i, 0});
    EXPECT_EQ(platform::queuedPointerEventCount(), platform::pointerQueueCapacity);
    EXPECT_EQ(platform::nextPointerEvent()->x, 0);
    platform::flushPointerEvents();
    EXPECT_EQ(platform::queuedPointerEventCount(), 0);
}

// The second press of a double click belongs to its first press: once that
// has been taken and the queue emptied, or the screen mode has changed, the
// second press is dropped; a fresh press starts a new gesture.
TEST(Pointer, ADoubleClicksSecondPressOutlivesNoFlushOrModeChange) {
    testing_support::MachineFixture machine;
    const PointerEvent first{PointerAction::leftPress, false, 10, 10};
    // The true in the second field marks this as the second press of a double click.
    const PointerEvent second{PointerAction::leftPress, true, 10, 10};
    platform::deliverPointer(first);
    platform::deliverPointer(second);
    EXPECT_EQ(platform::queuedPointerEventCount(), 2);

    platform::flushPointerEvents();
    // After the flush, second has no first press to follow and is dropped, so the next event taken
    // is the wheel event.
    platform::deliverPointer(second);
    platform::deliverPointer({PointerAction::wheelDown, false, 1, 1});
    EXPECT_EQ(platform::takePointerEvent(), (PointerEvent{PointerAction::wheelDown, false, 1, 1}));

    platform::deliverPointer(first);
    platform::enterGraphics();  // the mode change empties the queue
    EXPECT_EQ(platform::queuedPointerEventCount(), 0);
    platform::deliverPointer(second);
    EXPECT_EQ(platform::queuedPointerEventCount(), 0);

    // A fresh first press starts a new gesture, so second is accepted again.
    platform::deliverPointer(first);
    platform::deliverPointer(second);
    EXPECT_EQ(platform::queuedPointerEventCount(), 2);
}

TEST(Pointer, APictureLandsOnTheCellOrPixelShownThere) {
    testing_support::MachineFixture machine;
    // 80x25 cells of 8x16 pixels.
    struct Case {
        int x, y, column, row;
    };
    // Each row gives pixel x, y and the expected column and row. With 8 by 16 cells, 7,15 is still
    // cell 0,0 and 8,16 is cell 1,1, while 700,500 and -3,-3 are held to the last and first cell.
    const Case textCases[] = {{0, 0, 0, 0},       {7, 15, 0, 0},      {8, 16, 1, 1},
                              {639, 399, 79, 24}, {700, 500, 79, 24}, {-3, -3, 0, 0}};
    for (const Case& c : textCases) {
        const platform::ScreenPoint at = platform::screenPointAt(c.x, c.y);
        EXPECT_EQ(at.x, c.column) << c.x << "," << c.y;
        EXPECT_EQ(at.y, c.row) << c.x << "," << c.y;
    }
    platform::enterGraphics();
    // In graphics the point is not divided into cells, so 123,456 comes back unchanged.
    const platform::ScreenPoint pixel = platform::screenPointAt(123, 456);
    EXPECT_EQ(pixel.x, 123);
    EXPECT_EQ(pixel.y, 456);
}

TEST(Pointer, InputWaitingCountsKeysAndPointerEventsAndWaitsWakeOnEither) {
    testing_support::MachineFixture machine;
    // This wait brings nothing, so the first inputWaiting call reports false.
    machine.host.inputs.push_back([] {});
    EXPECT_FALSE(platform::inputWaiting());
    machine.host.inputs.push_back([] { platform::deliverPointer({PointerAction::rightPress, false, 1, 1}); });
    // The wait keeps asking the host until something is queued. Here it wakes on a pointer event
    // alone, with no key queued.
    platform::waitUntilInputWaiting();
    EXPECT_EQ(platform::queuedPointerEventCount(), 1);
    EXPECT_TRUE(platform::inputWaiting());
    EXPECT_EQ(platform::queuedKeyCount(), 0);
}

}  // namespace
