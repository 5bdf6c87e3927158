// The start-up and the main menu as a user meets them, through the headless host.

#include <gtest/gtest.h>

#include "tests/scenario/headless_run.h"

namespace {

using scenario::HeadlessRun;

const char* const itemTexts[] = {"Periodic table        ", "Formulae of organic substances",
                                 "Info about the program  ", "Quit             "};

// Which main-menu item the bar stands on in a snapshot (1..4), 0 if none.
int selectedItem(const HeadlessRun& run, int snapshot) {
    int selected = 0;
    for (int item = 1; item <= 4; ++item) {
        if (run.cell(snapshot, 25, 7 + item).attribute == 0x0F || run.cell(snapshot, 25, 7 + item).attribute == 0x70)
            selected = item;
    }
    return selected;
}

TEST(MainMenu, ScreenShowsDesktopMenuWithShadowAndStatusLine) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "snap Esc"), 0);
    // The desktop pattern where nothing covers it.
    EXPECT_EQ(run.cell(1, 1, 1).character, 0xB0);
    EXPECT_EQ(run.cell(1, 1, 1).attribute, 0x07);
    // The frame (plain display: single line) in black on cyan.
    EXPECT_EQ(run.cell(1, 23, 7).character, 0xDA);
    EXPECT_EQ(run.cell(1, 58, 7).character, 0xBF);
    EXPECT_EQ(run.cell(1, 23, 12).character, 0xC0);
    EXPECT_EQ(run.cell(1, 58, 12).character, 0xD9);
    EXPECT_EQ(run.cell(1, 23, 7).attribute, 0x30);
    // Items at column 25 on rows 8 to 11, hotkey letters yellow on cyan.
    for (int item = 0; item < 4; ++item) {
        SCOPED_TRACE(item);
        const std::string text = itemTexts[item];
        EXPECT_EQ(run.charactersAt(1, 25, 8 + item, static_cast<int>(text.size())), text);
        if (item > 0) {
            EXPECT_EQ(run.cell(1, 25, 8 + item).attribute, 0x3E);
            EXPECT_EQ(run.cell(1, 26, 8 + item).attribute, 0x30);
        }
    }
    // The bar over the first item: from its first character to the inside's right edge.
    for (int column = 25; column <= 57; ++column) EXPECT_EQ(run.cell(1, column, 8).attribute, 0x0F) << column;
    EXPECT_EQ(run.cell(1, 24, 8).attribute, 0x30);
    // The shadow: the desktop pattern dimmed, two columns right and one row below.
    EXPECT_EQ(run.cell(1, 59, 8).character, 0xB0);
    EXPECT_EQ(run.cell(1, 59, 8).attribute, 0x08);
    EXPECT_EQ(run.cell(1, 60, 13).attribute, 0x08);
    EXPECT_EQ(run.cell(1, 25, 13).attribute, 0x08);
    EXPECT_EQ(run.cell(1, 24, 13).attribute, 0x07);
    EXPECT_EQ(run.cell(1, 59, 7).attribute, 0x07);
    // The status line.
    EXPECT_EQ(run.charactersAt(1, 1, 25, 80),
              " Using cursor movement keys choose from the menu." + std::string(31, ' '));
    EXPECT_EQ(run.cell(1, 80, 25).attribute, 0x30);
}

TEST(MainMenu, OnAMonochromeDisplayTheBarIsBlackOnGrey) {
    HeadlessRun run;
    ASSERT_EQ(run.run({"--mono"}, "snap Esc"), 0);
    for (int column = 25; column <= 57; ++column) EXPECT_EQ(run.cell(1, column, 8).attribute, 0x70) << column;
    EXPECT_EQ(run.cell(1, 25, 9).attribute, 0x3E);
}

TEST(MainMenu, BarMovesWrapsAndJumps) {
    struct Case {
        const char* keys;
        int selected;
    };
    const Case cases[] = {
        {"", 1},           {"Down", 2},      {"Up", 4},       {"Up Down", 1},     {"Down Down Down Down", 1},
        {"End", 4},        {"PgDn", 4},      {"End Home", 1}, {"Down PgUp", 1},   {"Left Right", 1},
        {"Ctrl+B", 2},     {"Ctrl+D", 1},    {"Down Ctrl+N", 2}, {"x 7 F1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessRun run;
        ASSERT_EQ(run.run({}, std::string(c.keys) + " snap Esc"), 0);
        EXPECT_EQ(selectedItem(run, 1), c.selected);
    }
}

TEST(MainMenu, EntriesWithoutScreensAndEscRebuildTheMenuWithTheFirstEntrySelected) {
    for (const char* keys : {"P", "f", "Down Enter", "Down Esc", "Down Down Enter x"}) {
        SCOPED_TRACE(keys);
        HeadlessRun run;
        ASSERT_EQ(run.run({}, std::string(keys) + " snap Esc"), 0);
        EXPECT_EQ(selectedItem(run, 1), 1);
        EXPECT_EQ(run.cell(1, 23, 7).character, 0xDA);
    }
}

TEST(MainMenu, InfoBoxShowsUntilAKeyAndTheMenuComesBackOnTheFirstEntry) {
    for (const char* keys : {"i", "I", "Down Down Enter"}) {
        SCOPED_TRACE(keys);
        HeadlessRun run;
        ASSERT_EQ(run.run({}, std::string(keys) + " snap x snap Esc"), 0);
        EXPECT_EQ(run.charactersAt(1, 25, 10, 29), "    Electronic encyclopedia  ");
        EXPECT_EQ(run.charactersAt(1, 25, 14, 27), "          Elemarium 2.0    ");
        EXPECT_EQ(run.cell(1, 25, 14).attribute, 0x1A);
        EXPECT_EQ(run.charactersAt(1, 1, 25, 34), " Please press any key to continue.");
        EXPECT_EQ(run.cell(1, 23, 9).character, 0xDA);  // the box's frame covers the menu's place
        EXPECT_EQ(selectedItem(run, 2), 1);
        EXPECT_EQ(run.charactersAt(2, 2, 25, 5), "Using");
    }
}

TEST(MainMenu, KeysTypedAheadAreFlushedByTheMenu) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "[ Down Down Down ] snap [ P Down ] snap Esc"), 0);
    EXPECT_EQ(selectedItem(run, 1), 2);  // the keys after the first were lost
    EXPECT_EQ(selectedItem(run, 2), 1);  // the Down typed with P was lost
}

TEST(MainMenu, QuitEndsWithStatusZeroLeavingThePlainDesktop) {
    for (const char* keys : {"q", "Q", "Up Enter", "End Enter"}) {
        SCOPED_TRACE(keys);
        HeadlessRun run;
        EXPECT_EQ(run.run({}, keys), 0);
        EXPECT_EQ(run.standardError(), "");  // ended by Quit, not by the script
        EXPECT_EQ(run.snapshotCount(), 1);
        // In the plain display the desktop pattern and the status line stay.
        EXPECT_EQ(run.cell(1, 30, 9).character, 0xB0);
        EXPECT_EQ(run.charactersAt(1, 2, 25, 5), "Using");
    }
}

TEST(MainMenu, ClosingTheWindowEndsTheProgramAsQuitDoes) {
    HeadlessRun run;
    EXPECT_EQ(run.run({}, "Down close"), 0);
    EXPECT_EQ(run.standardError(), "");
    EXPECT_EQ(run.charactersAt(1, 2, 25, 5), "Using");
}

TEST(MainMenu, OnlyTheFirstArgumentCounts) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--", "-"}, {"--", "--"}, {"--", "-x"}, {"--", "-x", "-"}, {"plain"}}) {
        HeadlessRun run;
        EXPECT_EQ(run.run(arguments, "snap q"), 0);
        EXPECT_EQ(run.charactersAt(1, 25, 8, 14), "Periodic table");
    }
}

}  // namespace
