/*
 * Tests the organic module's message boxes on the emulated text screen, through the MessageBoxTest
 * fixture. The two warnings must draw their box down to a given row, with their texts on fixed
 * rows, and in glyph mode their frame uses the raised-panel cells. The searching box must stay
 * open as one window without waiting for anything, blank the status row while shown, and restore
 * the screen when closed.
 */
#include "organic/substance_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/text_console.h"
#include "screen/display_flags.h"
#include "screen/text_window.h"
#include "tests/support/message_box_fixture.h"
#include "tests/support/screen_cells.h"

namespace {

using testing_support::at;
using testing_support::charactersAt;
using testing_support::MessageBoxTest;

using platform::Cell;

TEST_F(MessageBoxTest, WarningBoxesHaveTheirRectanglesTitlesAndTexts) {
    struct Case {
        const char* name;
        void (*show)();
        int bottom;
        std::vector<std::pair<int, std::string>> lines;  // screen row -> text from column 24
    };
    // Each case gives the box's bottom row and the text expected on each row from column 24,
    // padding included.
    const Case cases[] = {
        {"not found", [] { organic::showSubstanceNotFound(); }, 14, {{12, "       Substance not found   "}}},
        {"substance index",
         [] { organic::showSubstanceIndexMissing(); },
         15,
         {{12, "        VZORCEUS.NDX not      "}, {14, "found in the current directory"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whileShown(c.show, [&] { lookAtWarning(c.bottom, c.lines); });
    }
}

TEST_F(MessageBoxTest, InGlyphModeTheBoxesUseTheRaisedPanelFrame) {
    screen::setGlyphMode(true);
    whileShown([] { organic::showSubstanceNotFound(); },
               [&] {
                   // Two frame cells, one on the bottom row and one on the top row, are compared
                   // by both character and attribute.
                   EXPECT_EQ(at(22, 14), (Cell{0xC6, 0x4E}));
                   EXPECT_EQ(at(58, 12), (Cell{0xE1, 0x4E}));
               });
}

TEST_F(MessageBoxTest, SearchingBoxStaysOpenUntilClosed) {
    // A key help on the status line, which the box blanks to the desktop pattern.
    for (int column = 0; column < platform::textColumns; ++column) platform::writeCell({column, 24}, {'F', 0x30});
    organic::openSearchingBox();
    // The box is registered as one open window and stays so until closeSearchingBox.
    EXPECT_EQ(screen::openWindowCount(), 1);
    EXPECT_EQ(charactersAt(27, 14, 24), "   Searching...         ");
    EXPECT_EQ(at(27, 14).attribute, 0xCE);
    EXPECT_EQ(at(22, 13), (Cell{' ', 0x4F}));
    EXPECT_EQ(at(21, 12), (Cell{0xDA, 0x4E}));
    EXPECT_EQ(at(59, 16), (Cell{0xD9, 0x4E}));
    std::string attributes;
    for (int column = 1; column <= 80; ++column) attributes += static_cast<char>(at(column, 25).attribute);
    EXPECT_EQ(charactersAt(1, 25, 80), std::string(80, '\xB0')) << "row 25 blanked to the desktop pattern";
    EXPECT_EQ(attributes, std::string(80, '\x07')) << "row 25 in the desktop pattern's attribute";
    organic::closeSearchingBox();
    // Closing removes the window and puts the desktop pattern back where the box was.
    EXPECT_EQ(screen::openWindowCount(), 0);
    EXPECT_EQ(at(27, 14), (Cell{0xB0, 0x07}));
    // The host recorded no events, so the box returned without waiting for input.
    EXPECT_TRUE(machine.host.events.empty());  // it waits for nothing
}

}  // namespace
