/*
 * Checks the modal message boxes and the searching box against the text screen. The fixture
 * forgets every window, selects text-mode frames and colour, and paints every cell with one
 * desktop cell. That way any cell a box fails to restore shows up in a whole-buffer comparison.
 * `whileShown` queues a host input that inspects the screen and then presses space, so the modal
 * box returns. After that it compares rows 1 to 24 with the snapshot taken before the box and
 * checks the prompt left on the status line. The searching box is opened and closed by hand,
 * because it waits for nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/info_box.h"
#include "organic/substance_messages.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/text_console.h"
#include "ptable/element_box.h"
#include "screen/display_flags.h"
#include "screen/text_window.h"
#include "tests/support/screen_cells.h"
#include "tests/support/test_host.h"

namespace {

using testing_support::at;
using testing_support::charactersAt;

namespace scanCode = platform::scanCode;

using platform::Cell;

class MessageBoxTest : public ::testing::Test {
protected:
    // The window stack is global, so it is reset before every test. The same desktop cell goes
    // into every screen position, so restored and unrestored cells can be told apart.
    MessageBoxTest() {
        screen::resetWindows();
        screen::setGlyphMode(false);
        screen::setColourDisplay(true);
        for (int row = 0; row < platform::textRows; ++row)
            for (int column = 0; column < platform::textColumns; ++column)
                platform::writeCell({column, row}, {0xB0, 0x07});
    }
    // Forgets the windows again and turns glyph mode back on, so later tests start from the same
    // state.
    ~MessageBoxTest() override {
        screen::resetWindows();
        screen::setGlyphMode(true);
    }
    // Runs a modal box, looking at the screen while it waits for its key.
    template <typename Box, typename Look>
    void whileShown(Box box, Look look) {
        // This input runs when the box asks the host for input, which is while its window is on
        // screen. The space key it delivers is what lets the box return.
        machine.host.inputs.push_back([&] {
            look();
            platform::deliverKey({scanCode::space, ' ', false});
        });
        // The snapshot is a copy, because the buffer itself changes while the box is shown.
        const std::vector<Cell> before(platform::textBuffer().begin(), platform::textBuffer().end());
        box();
        // Dropping row 25 leaves the 24 rows that must match exactly. The status line is checked
        // separately below.
        std::vector<Cell> after(platform::textBuffer().begin(), platform::textBuffer().end());
        // Everything is as before but the status line, which keeps the prompt.
        after.resize(24 * 80);
        EXPECT_EQ(after, std::vector<Cell>(before.begin(), before.begin() + 24 * 80));
        // The prompt is 34 characters long and starts at column 1 of row 25. Column 80 of that row
        // holds a blank in attribute 0x30.
        EXPECT_EQ(charactersAt(1, 25, 34), " Please press any key to continue.");
        EXPECT_EQ(at(80, 25), (Cell{' ', 0x30}));
        // The space delivered by the input callback must have been consumed by the box.
        EXPECT_EQ(platform::queuedKeyCount(), 0);
    }
    testing_support::MachineFixture machine;
};

// Each case gives the row of the box's bottom frame and the screen rows holding its text. All
// three share the title row 10 and columns 22 to 58.
TEST_F(MessageBoxTest, WarningBoxesHaveTheirRectanglesTitlesAndTexts) {
    struct Case {
        const char* name;
        void (*show)();
        int bottom;
        std::vector<std::pair<int, std::string>> lines;  // screen row -> text from column 24
    };
    const Case cases[] = {
        {"not found", [] { organic::showSubstanceNotFound(); }, 14, {{12, "       Substance not found   "}}},
        {"element data",
         [] { ptable::showElementDataMissing(); },
         15,
         {{12, "        PRVKYUS.DAT  not   "}, {14, " found in the current directory."}}},
        {"substance index",
         [] { organic::showSubstanceIndexMissing(); },
         15,
         {{12, "        VZORCEUS.NDX not      "}, {14, "found in the current directory"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whileShown(c.show, [&] {
            // The title spans 37 cells from column 22, so both 22 and 58 are title cells in
            // attribute 0x70.
            EXPECT_EQ(charactersAt(22, 10, 37), "              Warning !              ");
            EXPECT_EQ(at(22, 10).attribute, 0x70);
            EXPECT_EQ(at(58, 10).attribute, 0x70);
            EXPECT_EQ(at(22, c.bottom), (Cell{0xC0, 0x4E}));
            EXPECT_EQ(at(58, c.bottom), (Cell{0xD9, 0x4E}));
            EXPECT_EQ(at(23, 11), (Cell{' ', 0x4E}));  // filled yellow on red, not the 0x40 it opened with
            for (const auto& [row, text] : c.lines) {
                EXPECT_EQ(charactersAt(24, row, static_cast<int>(text.size())), text);
                EXPECT_EQ(at(24, row).attribute, 0x4E);
            }
            // The shadow is checked at column 59 on row 11, beside the right frame. It is also
            // checked at column 60 on the row below the bottom frame.
            EXPECT_EQ(at(59, 11).attribute, 0x08);  // shadow
            EXPECT_EQ(at(60, c.bottom + 1).attribute, 0x08);
        });
    }
}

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

// Glyph mode changes which frame characters the boxes draw. The two cells checked here hold 0xC6
// and 0xE1 instead of the text-mode frame characters.
TEST_F(MessageBoxTest, InGlyphModeTheBoxesUseTheRaisedPanelFrame) {
    screen::setGlyphMode(true);
    whileShown([] { organic::showSubstanceNotFound(); },
               [&] {
                   EXPECT_EQ(at(22, 14), (Cell{0xC6, 0x4E}));
                   EXPECT_EQ(at(58, 12), (Cell{0xE1, 0x4E}));
               });
}

// The status line is filled with 'F' in attribute 0x30 first, so the box blanking it can be seen.
TEST_F(MessageBoxTest, SearchingBoxStaysOpenUntilClosed) {
    // A key help on the status line, which the box blanks to the desktop pattern.
    for (int column = 0; column < platform::textColumns; ++column) platform::writeCell({column, 24}, {'F', 0x30});
    organic::openSearchingBox();
    EXPECT_EQ(screen::openWindowCount(), 1);
    EXPECT_EQ(charactersAt(27, 14, 24), "   Searching...         ");
    EXPECT_EQ(at(27, 14).attribute, 0xCE);
    EXPECT_EQ(at(22, 13), (Cell{' ', 0x4F}));
    EXPECT_EQ(at(21, 12), (Cell{0xDA, 0x4E}));
    EXPECT_EQ(at(59, 16), (Cell{0xD9, 0x4E}));
    std::string attributes;
    // Collecting all 80 attributes into one string lets a single comparison cover the whole row.
    for (int column = 1; column <= 80; ++column) attributes += static_cast<char>(at(column, 25).attribute);
    EXPECT_EQ(charactersAt(1, 25, 80), std::string(80, '\xB0')) << "row 25 blanked to the desktop pattern";
    EXPECT_EQ(attributes, std::string(80, '\x07')) << "row 25 in the desktop pattern's attribute";
    // Closing must put the desktop cell back where the box's text was and empty the window stack.
    organic::closeSearchingBox();
    EXPECT_EQ(screen::openWindowCount(), 0);
    EXPECT_EQ(at(27, 14), (Cell{0xB0, 0x07}));
    EXPECT_TRUE(machine.host.events.empty());  // it waits for nothing
}

TEST_F(MessageBoxTest, AKeyAlreadyWaitingClosesTheBoxAfterTheFirstPause) {
    platform::deliverKey({scanCode::enter, 13, false});
    app::showInfoBox();
    EXPECT_EQ(machine.host.events, (std::vector<std::string>{"pause 5", "pause 200"}));
    EXPECT_EQ(screen::openWindowCount(), 0);
}

}  // namespace
