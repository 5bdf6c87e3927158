// The start-up and the main menu as a user meets them, through the headless host.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/scenario/headless_run.h"
#include "tests/support/test_names.h"

namespace {

using scenario::HeadlessRun;

const char* const itemTexts[] = {"Periodic table        ", "Formulae of organic substances", "Info about the program  ",
                                 "Quit             "};

// Which main-menu item the bar stands on in a snapshot (1..4), 0 if none.
int selectedItem(const HeadlessRun& run, int snapshot) {
    int selected = 0;
    for (int item = 1; item <= 4; ++item) {
        if (run.cell(snapshot, 25, 7 + item).attribute == 0x0F || run.cell(snapshot, 25, 7 + item).attribute == 0x70)
            selected = item;
    }
    return selected;
}

struct DisplayCase {
    const char* name;
    std::vector<std::string> arguments;
    std::uint8_t topLeft, topRight, bottomLeft, bottomRight, left;
    std::string statusLine;
};

const std::string glyphStatus = std::string(" Using \xC9\xFA,\xCA\xFB  choose from the menu.") + std::string(45, ' ');
const std::string plainStatus = " Using cursor movement keys choose from the menu." + std::string(31, ' ');

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

class MainMenuDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MainMenuDisplay, ScreenShowsDesktopMenuWithShadowAndStatusLine) {
    const DisplayCase& c = GetParam();
    HeadlessRun run;
    ASSERT_EQ(run.run(c.arguments, "snap Esc"), 0);
    // The desktop pattern where nothing covers it.
    EXPECT_EQ(run.cell(1, 1, 1).character, 0xB0);
    EXPECT_EQ(run.cell(1, 1, 1).attribute, 0x07);
    // The frame in black on cyan.
    EXPECT_EQ(run.cell(1, 23, 7).character, c.topLeft);
    EXPECT_EQ(run.cell(1, 58, 7).character, c.topRight);
    EXPECT_EQ(run.cell(1, 23, 12).character, c.bottomLeft);
    EXPECT_EQ(run.cell(1, 58, 12).character, c.bottomRight);
    EXPECT_EQ(run.cell(1, 23, 9).character, c.left);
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
    EXPECT_EQ(run.charactersAt(1, 1, 25, 80), c.statusLine);
    EXPECT_EQ(run.cell(1, 80, 25).attribute, 0x30);
}

// Only the first argument counts, and only "-" exactly chooses the plain display.
INSTANTIATE_TEST_SUITE_P(
    Arguments, MainMenuDisplay,
    ::testing::Values(
        DisplayCase{"none", {}, 0xD1, 0xE2, 0xC6, 0xE3, 0xE0, glyphStatus},
        DisplayCase{"dash", {"-"}, 0xDA, 0xBF, 0xC0, 0xD9, 0xB3, plainStatus},
        DisplayCase{"dash then more", {"-", "x"}, 0xDA, 0xBF, 0xC0, 0xD9, 0xB3, plainStatus},
        DisplayCase{"double dash", {"--", "--"}, 0xD1, 0xE2, 0xC6, 0xE3, 0xE0, glyphStatus},
        DisplayCase{"dash x", {"--", "-x"}, 0xD1, 0xE2, 0xC6, 0xE3, 0xE0, glyphStatus},
        DisplayCase{"dash second", {"--", "x", "-"}, 0xD1, 0xE2, 0xC6, 0xE3, 0xE0, glyphStatus},
        DisplayCase{"cga has no loadable glyphs", {"--adapter", "cga"}, 0xDA, 0xBF, 0xC0, 0xD9, 0xB3, plainStatus}),
    [](const ::testing::TestParamInfo<DisplayCase>& param) { return testing_support::caseName(param.param.name); });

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
        {"", 1},       {"Down", 2},   {"Up", 4},          {"Up Down", 1},   {"Down Down Down Down", 1},
        {"End", 4},    {"PgDn", 4},   {"End Home", 1},    {"Down PgUp", 1}, {"Left Right", 1},
        {"Ctrl+B", 2}, {"Ctrl+D", 1}, {"Down Ctrl+N", 2}, {"x 7 F1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        HeadlessRun run;
        ASSERT_EQ(run.run({}, std::string(c.keys) + " snap Esc"), 0);
        EXPECT_EQ(selectedItem(run, 1), c.selected);
    }
}

TEST(MainMenu, AfterAnEntryOrEscTheMenuIsRebuiltWithTheFirstEntrySelected) {
    for (const char* keys : {"P Esc", "f Esc", "Down Enter Esc", "Down Esc", "Down Down Enter x"}) {
        SCOPED_TRACE(keys);
        HeadlessRun run;
        ASSERT_EQ(run.run({}, std::string(keys) + " snap Esc"), 0);
        EXPECT_EQ(selectedItem(run, 1), 1);
        EXPECT_EQ(run.cell(1, 23, 7).character, 0xD1);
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
        EXPECT_EQ(run.cell(1, 23, 9).character, 0xD1);  // the box's frame covers the menu's place
        EXPECT_EQ(selectedItem(run, 2), 1);
        EXPECT_EQ(run.charactersAt(2, 2, 25, 5), "Using");
    }
}

TEST(MainMenu, KeysTypedAheadAreFlushedByTheMenu) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "[ Down Down Down ] snap [ Esc Down ] snap Esc"), 0);
    EXPECT_EQ(selectedItem(run, 1), 2);  // the keys after the first were lost
    EXPECT_EQ(selectedItem(run, 2), 1);  // the Down typed with Esc was lost
}

TEST(MainMenu, QuitEndsWithStatusZero) {
    for (const char* keys : {"q", "Q", "Up Enter", "End Enter"}) {
        SCOPED_TRACE(keys);
        HeadlessRun glyphs;
        EXPECT_EQ(glyphs.run({}, keys), 0);
        EXPECT_EQ(glyphs.standardError(), "");  // nothing said on a normal end
        EXPECT_EQ(glyphs.snapshotCount(), 1);
        // With the glyph set put back the screen is cleared.
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(glyphs.charactersAt(1, 1, row, 80), std::string(80, ' '));
        // In the plain display the desktop pattern and the status line stay.
        HeadlessRun plain;
        EXPECT_EQ(plain.run({"-"}, keys), 0);
        EXPECT_EQ(plain.cell(1, 30, 9).character, 0xB0);
        EXPECT_EQ(plain.charactersAt(1, 2, 25, 5), "Using");
    }
}

TEST(MainMenu, ClosingTheWindowEndsTheProgramAsQuitDoes) {
    HeadlessRun run;
    EXPECT_EQ(run.run({"-"}, "Down close"), 0);
    EXPECT_EQ(run.standardError(), "");
    EXPECT_EQ(run.charactersAt(1, 2, 25, 5), "Using");
}

}  // namespace
