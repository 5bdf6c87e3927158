/*
 * Checks the information box through the shared message-box fixture: `whileShown` runs the box,
 * inspects the screen while it waits for a key, then checks that rows 1 to 24 come back unchanged.
 * The second test queues a key before the box opens and checks the pauses it takes.
 */
#include "app/info_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "screen/text_window.h"
#include "tests/support/message_box_fixture.h"
#include "tests/support/screen_cells.h"

namespace {

using testing_support::at;
using testing_support::charactersAt;
using testing_support::MessageBoxTest;

namespace scanCode = platform::scanCode;

using platform::Cell;

// The frame runs from column 23, row 9 to column 57, row 17. The text lines carry their own
// attributes, which differ from the inside's.
TEST_F(MessageBoxTest, InfoBoxIsBlueWithoutTitle) {
    whileShown([] { EXPECT_EQ(app::showInfoBox(), 1); },
               [&] {
                   EXPECT_EQ(at(23, 9), (Cell{0xDA, 0x1F}));
                   EXPECT_EQ(at(57, 17), (Cell{0xD9, 0x1F}));
                   EXPECT_EQ(charactersAt(25, 10, 29), "    Electronic encyclopedia  ");
                   EXPECT_EQ(charactersAt(25, 11, 28), "     of organic substances  ");
                   EXPECT_EQ(charactersAt(25, 12, 26), "       and periodic table ");
                   EXPECT_EQ(charactersAt(25, 14, 27), "          Elemarium 2.0    ");
                   EXPECT_EQ(at(25, 10).attribute, 0x1F);
                   EXPECT_EQ(at(25, 14).attribute, 0x1A);
                   EXPECT_EQ(at(24, 13), (Cell{' ', 0x10}));  // the inside keeps its opening attribute
               });
}

// With Enter already queued, the host records exactly these two pauses and nothing else. No window
// is left open afterwards, so the box closed without waiting for another key.
TEST_F(MessageBoxTest, AKeyAlreadyWaitingClosesTheBoxAfterTheFirstPause) {
    platform::deliverKey({scanCode::enter, 13, false});
    app::showInfoBox();
    EXPECT_EQ(machine.host.events, (std::vector<std::string>{"pause 5", "pause 200"}));
    EXPECT_EQ(screen::openWindowCount(), 0);
}

}  // namespace
