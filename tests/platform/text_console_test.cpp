/*
 * Checks the text console and the screen state around it. A MachineFixture starts in colour text
 * with an 80 by 25 buffer of blank cells. writeCell and readCell address single cells and ignore
 * positions off the screen, and copyCellsOut and copyCellsIn save and restore rectangles row by
 * row. setVideoMode clears the screen, resets the cursor and brings in a glyph set chosen earlier
 * with setTextModeGlyphs. enterGraphics and leaveGraphics switch between a pixel screen and a
 * fresh text screen, and displayVersion rises with each visible change. A parameterised suite
 * checks the mode and glyph height each adapter starts with.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"
#include "tests/support/test_names.h"

using namespace platform;

namespace {

class TextConsoleTest : public ::testing::Test {
protected:
    testing_support::MachineFixture machine;
};

TEST_F(TextConsoleTest, StartsClearedInColourTextWithUnderlineCursor) {
    EXPECT_EQ(videoMode(), VideoMode::colourText);
    EXPECT_EQ(cursorShape(), CursorShape::underline);
    EXPECT_EQ(cursorPosition(), (CellPosition{0, 0}));
    // A blank cell is a space with attribute 0x07. Other tests compare against this same value.
    for (const Cell& cell : textBuffer()) ASSERT_EQ(cell, (Cell{' ', 0x07}));
}

TEST_F(TextConsoleTest, CellsOutsideTheScreenAreIgnored) {
    // Only this write lands. Column 80, row 25 and column -1 are each one step outside the 80 by
    // 25 grid.
    writeCell({79, 24}, {'Z', 0x1F});
    writeCell({80, 0}, {'X', 0x4E});
    writeCell({0, 25}, {'X', 0x4E});
    writeCell({-1, 3}, {'X', 0x4E});
    EXPECT_EQ(readCell({79, 24}), (Cell{'Z', 0x1F}));
    int changed = 0;
    for (const Cell& cell : textBuffer()) changed += cell != Cell{' ', 0x07};
    EXPECT_EQ(changed, 1);
    // Reading off the screen gives a default Cell instead of failing.
    EXPECT_EQ(readCell({80, 0}), Cell{});
}

TEST_F(TextConsoleTest, RectanglesCopyOutAndBackRowByRow) {
    // Each cell holds its own column and row as character and attribute, so a misplaced copy shows
    // up as a wrong pair.
    for (int row = 0; row < textRows; ++row)
        for (int column = 0; column < textColumns; ++column)
            writeCell({column, row}, {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)});
    // The bounds are inclusive. From 10,3 to 12,4 is 3 columns by 2 rows, so cellCount is 6 and
    // saved[3] starts row 4.
    const CellRect rect{10, 3, 12, 4};
    std::vector<Cell> saved(static_cast<std::size_t>(rect.cellCount()));
    copyCellsOut(rect, saved);
    EXPECT_EQ(saved[0], (Cell{10, 3}));
    EXPECT_EQ(saved[2], (Cell{12, 3}));
    EXPECT_EQ(saved[3], (Cell{10, 4}));
    for (int row = 3; row <= 4; ++row)
        for (int column = 10; column <= 12; ++column) writeCell({column, row}, {'.', 0});
    copyCellsIn(rect, saved);
    EXPECT_EQ(readCell({11, 4}), (Cell{11, 4}));
    EXPECT_EQ(readCell({13, 4}), (Cell{13, 4}));  // outside the rectangle: untouched
}

TEST_F(TextConsoleTest, RectanglePartlyOffScreenSkipsTheOutsideCells) {
    writeCell({79, 24}, {'A', 0x70});
    // Of the 3 by 2 cells from 79,24 to 81,25, only 79,24 is on screen. The other five are skipped
    // in both directions.
    const CellRect rect{79, 24, 81, 25};  // a shadow area running past the corner
    std::vector<Cell> saved(static_cast<std::size_t>(rect.cellCount()), Cell{'?', 0});
    copyCellsOut(rect, saved);
    EXPECT_EQ(saved[0], (Cell{'A', 0x70}));
    // The slot for the off-screen cell 80,24 keeps its '?' filler, so copyCellsOut writes nothing
    // for cells outside the screen.
    EXPECT_EQ(saved[1], (Cell{'?', 0}));
    writeCell({79, 24}, {'B', 0x07});
    copyCellsIn(rect, saved);  // must not write past the buffer
    EXPECT_EQ(readCell({79, 24}), (Cell{'A', 0x70}));
}

TEST_F(TextConsoleTest, SettingTheModeClearsScreenAndResetsCursor) {
    writeCell({5, 5}, {'x', 0x4E});
    setCursorPosition({7, 9});
    setCursorShape(CursorShape::hidden);
    // Setting the mode already in force still clears the screen and resets the cursor.
    setVideoMode(videoMode());
    EXPECT_EQ(readCell({5, 5}), (Cell{' ', 0x07}));
    EXPECT_EQ(cursorPosition(), (CellPosition{0, 0}));
    EXPECT_EQ(cursorShape(), CursorShape::underline);
}

TEST_F(TextConsoleTest, GlyphSetTakesEffectAtTheNextModeSet) {
    // own reuses the standard 14-row bitmaps but is a separate object, so the address checks below
    // can tell it apart from the built-in sets.
    const GlyphSet own{14, standardGlyphSet(14).bitmaps, standardGlyphSet(14).unicode};
    EXPECT_EQ(glyphsInForce().height, 16);
    setTextModeGlyphs(&own);
    // The choice is only recorded; the 16-row standard set stays in force until the next mode set.
    EXPECT_EQ(&glyphsInForce(), &standardGlyphSet(16));
    setVideoMode(videoMode());
    EXPECT_EQ(&glyphsInForce(), &own);
    // nullptr brings back the standard 16-row set at the next mode set.
    setTextModeGlyphs(nullptr);
    setVideoMode(videoMode());
    EXPECT_EQ(&glyphsInForce(), &standardGlyphSet(16));
}

TEST_F(TextConsoleTest, LeavingGraphicsReturnsToABlankTextScreen) {
    writeCell({1, 1}, {'A', 0x1F});
    enterGraphics();
    EXPECT_TRUE(showingGraphics());
    putPixel(3, 4, 15);
    EXPECT_EQ(pixel(3, 4), 15);
    leaveGraphics();
    EXPECT_FALSE(showingGraphics());
    EXPECT_EQ(videoMode(), VideoMode::colourText);
    EXPECT_EQ(readCell({1, 1}), (Cell{' ', 0x07}));
    enterGraphics();
    // The pixel set earlier does not survive leaving and entering graphics again.
    EXPECT_EQ(pixel(3, 4), 0);  // entering graphics clears the screen
}

TEST_F(TextConsoleTest, DisplayVersionAdvancesOnEveryVisibleChange) {
    // Only a strict rise is checked, so the version may go up by more than one per change.
    std::uint64_t version = displayVersion();
    writeCell({0, 0}, {'a', 7});
    EXPECT_GT(displayVersion(), version);
    version = displayVersion();
    setCursorPosition({1, 0});
    EXPECT_GT(displayVersion(), version);
}

// An adapter configuration with the mode and standard glyph height expected once the machine
// starts on it.
struct AdapterCase {
    Adapter adapter;
    bool mono;
    VideoMode mode;
    int glyphHeight;
};

void PrintTo(const AdapterCase& c, std::ostream* out) { *out << testing_support::adapterCaseName(c.adapter, c.mono); }

class StandardGlyphsTest : public ::testing::TestWithParam<AdapterCase> {};

TEST_P(StandardGlyphsTest, EachAdapterShowsItsOwnTextGlyphHeight) {
    const AdapterCase& c = GetParam();
    // A local TestHost and startMachine are used here because each case needs its own adapter.
    testing_support::TestHost host;
    startMachine({c.adapter, c.mono}, host);
    EXPECT_EQ(videoMode(), c.mode);
    EXPECT_EQ(glyphsInForce().height, c.glyphHeight);
}

INSTANTIATE_TEST_SUITE_P(Adapters, StandardGlyphsTest,
                         ::testing::Values(AdapterCase{Adapter::vga, false, VideoMode::colourText, 16},
                                           AdapterCase{Adapter::vga, true, VideoMode::monoText, 16},
                                           AdapterCase{Adapter::mcga, false, VideoMode::colourText, 16},
                                           AdapterCase{Adapter::ega, false, VideoMode::colourText, 14},
                                           AdapterCase{Adapter::cga, false, VideoMode::colourText, 8}),
                         [](const ::testing::TestParamInfo<AdapterCase>& param) {
                             return testing_support::adapterCaseName(param.param.adapter, param.param.mono);
                         });

TEST(StandardGlyphs, ComeFromTheCodePage437Font) {
    // Each set holds 256 glyphs of height bytes, one byte per pixel row. A popcount over a glyph
    // counts its lit pixels, so the full block 0xDB lights all 8 pixels of every row.
    for (const int height : {8, 14, 16}) {
        SCOPED_TRACE(height);
        const GlyphSet& set = standardGlyphSet(height);
        ASSERT_EQ(set.height, height);
        ASSERT_EQ(set.bitmaps.size(), 256u * height);
        auto lit = [&](std::uint8_t code) {
            int count = 0;
            for (const std::uint8_t row : set.glyph(code)) count += __builtin_popcount(row);
            return count;
        };
        EXPECT_EQ(lit(' '), 0);
        EXPECT_EQ(lit(0), 0);
        EXPECT_GT(lit('A'), 10);
        EXPECT_EQ(lit(0xDB), 8 * height);  // full block
        EXPECT_GT(lit(0xB0), 0);           // light shade
        EXPECT_NE(std::vector(set.glyph('A').begin(), set.glyph('A').end()),
                  std::vector(set.glyph('B').begin(), set.glyph('B').end()));
    }
}

}  // namespace
