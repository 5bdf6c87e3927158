#pragma once
// The program's message boxes as the tests look at them: a screen of the
// desktop pattern in text mode, a modal box run until it waits for its key
// (the screen looked at then, and checked as it was once the box closed),
// and the look every warning box shares.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/text_console.h"
#include "screen/display_flags.h"
#include "screen/text_window.h"
#include "tests/support/screen_cells.h"
#include "tests/support/test_host.h"

namespace testing_support {

class MessageBoxTest : public ::testing::Test {
protected:
    MessageBoxTest() {
        screen::resetWindows();
        screen::setGlyphMode(false);
        screen::setColourDisplay(true);
        for (int row = 0; row < platform::textRows; ++row)
            for (int column = 0; column < platform::textColumns; ++column)
                platform::writeCell({column, row}, {0xB0, 0x07});
    }
    ~MessageBoxTest() override {
        screen::resetWindows();
        screen::setGlyphMode(true);
    }
    // Runs a modal box, looking at the screen while it waits for its key.
    template <typename Box, typename Look>
    void whileShown(Box box, Look look) {
        machine.host.inputs.push_back([&] {
            look();
            platform::deliverKey({platform::scanCode::space, ' ', false});
        });
        const std::vector<platform::Cell> before(platform::textBuffer().begin(), platform::textBuffer().end());
        box();
        std::vector<platform::Cell> after(platform::textBuffer().begin(), platform::textBuffer().end());
        // Everything is as before but the status line, which keeps the prompt.
        after.resize(24 * 80);
        EXPECT_EQ(after, std::vector<platform::Cell>(before.begin(), before.begin() + 24 * 80));
        EXPECT_EQ(charactersAt(1, 25, 34), " Please press any key to continue.");
        EXPECT_EQ(at(80, 25), (platform::Cell{' ', 0x30}));
        EXPECT_EQ(platform::queuedKeyCount(), 0);
    }
    // A warning box down to row `bottom`, its lines (screen row -> text from
    // column 24) in yellow on red.
    static void lookAtWarning(int bottom, const std::vector<std::pair<int, std::string>>& lines) {
        EXPECT_EQ(charactersAt(22, 10, 37), "              Warning !              ");
        EXPECT_EQ(at(22, 10).attribute, 0x70);
        EXPECT_EQ(at(58, 10).attribute, 0x70);
        EXPECT_EQ(at(22, bottom), (platform::Cell{0xC0, 0x4E}));
        EXPECT_EQ(at(58, bottom), (platform::Cell{0xD9, 0x4E}));
        EXPECT_EQ(at(23, 11), (platform::Cell{' ', 0x4E}));  // filled yellow on red, not the 0x40 it opened with
        for (const auto& [row, text] : lines) {
            EXPECT_EQ(charactersAt(24, row, static_cast<int>(text.size())), text);
            EXPECT_EQ(at(24, row).attribute, 0x4E);
        }
        EXPECT_EQ(at(59, 11).attribute, 0x08);  // shadow
        EXPECT_EQ(at(60, bottom + 1).attribute, 0x08);
    }
    MachineFixture machine;
};

}  // namespace testing_support
