/*
 * Checks the stack of text windows on the 80×25 console. openWindow paints a frame, an interior
 * and a shadow and becomes the innermost window, and closeWindow brings back the cells it covered
 * and returns to the window beneath. putCell, writeAt and fillWindow take 0-based positions inside
 * the innermost window. The `at` helper and putScreenCell use 1-based screen columns and rows.
 * Each test starts from a freshly painted screen with no windows, and MachineFixture supplies the
 * machine and records host events such as the bell.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/text_console.h"
#include "screen/text_output.h"
#include "screen/text_window.h"
#include "tests/support/screen_cells.h"
#include "tests/support/test_host.h"

using namespace screen;
using platform::Cell;

namespace {

using testing_support::at;
using testing_support::charactersAt;

class TextWindowTest : public ::testing::Test {
protected:
    // resetWindows runs first so that windows left by an earlier test cannot cover the painting.
    // The cell at 0-based {0, 0} gets 'A' with attribute 0, which the status-line test relies on.
    TextWindowTest() {
        resetWindows();
        // A screen where every cell differs, so that any change shows.
        for (int row = 0; row < platform::textRows; ++row)
            for (int column = 0; column < platform::textColumns; ++column)
                platform::writeCell({column, row}, {static_cast<std::uint8_t>('A' + (column + row) % 26),
                                                    static_cast<std::uint8_t>(column * 3 + row)});
    }
    // Resetting again on teardown stops a test that leaves windows open from affecting the next
    // one.
    ~TextWindowTest() override { resetWindows(); }
    // Copies the whole text buffer, so a snapshot stays fixed while later calls change the screen.
    static std::vector<Cell> screenCells() {
        return std::vector<Cell>(platform::textBuffer().begin(), platform::textBuffer().end());
    }
    // Its host's events list is where a test sees the bell.
    testing_support::MachineFixture machine;
};

// closeWindow returns 1 when it closed a window and -1 when none is open.
TEST_F(TextWindowTest, OpenThenCloseRestoresEveryCellIncludingTheShadow) {
    const std::vector<Cell> before = screenCells();
    ASSERT_NE(openWindow({22, 10, 58, 14}, {.interiorAttribute = 0x40,
                                            .frameStyle = 1,
                                            .frameAttribute = 0x4E,
                                            .shadow = true,
                                            .shadowAttribute = 0x08}),
              nullptr);
    EXPECT_NE(screenCells(), before);
    EXPECT_EQ(closeWindow(), 1);
    EXPECT_EQ(screenCells(), before);
}

TEST_F(TextWindowTest, FramedWindowIsPaintedWithFrameInteriorAndShadow) {
    // The character under the future shadow is read before opening, because the shadow must keep
    // it and change only the attribute.
    const Cell underShadow = at(59, 11);
    openWindow(
        {22, 10, 58, 14},
        {.interiorAttribute = 0x40, .frameStyle = 1, .frameAttribute = 0x4E, .shadow = true, .shadowAttribute = 0x08});
    EXPECT_EQ(at(22, 10), (Cell{0xDA, 0x4E}));
    EXPECT_EQ(at(58, 10), (Cell{0xBF, 0x4E}));
    EXPECT_EQ(at(22, 14), (Cell{0xC0, 0x4E}));
    EXPECT_EQ(at(58, 14), (Cell{0xD9, 0x4E}));
    EXPECT_EQ(at(30, 10), (Cell{0xC4, 0x4E}));
    EXPECT_EQ(at(30, 14), (Cell{0xC4, 0x4E}));
    EXPECT_EQ(at(22, 12), (Cell{0xB3, 0x4E}));
    EXPECT_EQ(at(58, 12), (Cell{0xB3, 0x4E}));
    EXPECT_EQ(at(23, 11), (Cell{' ', 0x40}));
    // The shadow keeps the characters and takes the shadow attribute: two
    // columns right from the second row, one row below from the third column.
    EXPECT_EQ(at(59, 11), (Cell{underShadow.character, 0x08}));
    // For the rectangle 22..58 by 10..14, the shadow covers columns 59 and 60 on rows 11 to 15,
    // and row 15 from column 24 to 60.
    EXPECT_EQ(at(60, 14).attribute, 0x08);
    EXPECT_EQ(at(24, 15).attribute, 0x08);
    EXPECT_EQ(at(60, 15).attribute, 0x08);
    EXPECT_NE(at(59, 10).attribute, 0x08);  // not beside the top row
    EXPECT_NE(at(23, 15).attribute, 0x08);  // not under the first two columns
    EXPECT_NE(at(61, 12).attribute, 0x08);
}

// Each style is sampled at column 15, the middle of its top and bottom edges. It is also sampled
// at its four corners and at row 7, the middle of its sides.
TEST_F(TextWindowTest, FrameStylesTwoToFour) {
    struct Case {
        FrameStyle style;
        std::array<std::uint8_t, 8> characters;  // top, bottom, corners TL TR BL BR, left, right
    };
    const Case cases[] = {
        {2, {0xCD, 0xCD, 0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xBA}},
        {3, {0xC4, 0xCD, 0xDA, 0xB7, 0xD4, 0xBC, 0xB3, 0xBA}},
        {4, {0xDF, 0xDC, 0xD1, 0xE2, 0xC6, 0xE3, 0xE0, 0xE1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        openWindow({10, 5, 20, 9}, {.interiorAttribute = 0x1F, .frameStyle = c.style, .frameAttribute = 0x1F});
        const std::array<std::uint8_t, 8> seen{at(15, 5).character, at(15, 9).character, at(10, 5).character,
                                               at(20, 5).character, at(10, 9).character, at(20, 9).character,
                                               at(10, 7).character, at(20, 7).character};
        EXPECT_EQ(seen, c.characters);
        // Closing before the next case makes each style's window lie on the fixture's screen, not
        // on the previous window.
        closeWindow();
    }
}

TEST_F(TextWindowTest, OverlappingWindowsRestoreTheLowerOneWhenTheUpperCloses) {
    openWindow(
        {10, 5, 40, 15},
        {.interiorAttribute = 0x1F, .frameStyle = 1, .frameAttribute = 0x1F, .shadow = true, .shadowAttribute = 0x08});
    // The text is written before the snapshot. Getting it back therefore proves the upper window
    // saved the lower window's current cells, text and shadow included.
    writeAt(0, 0, 0x1E, "lower window text");
    const std::vector<Cell> lower = screenCells();
    openWindow(
        {20, 8, 60, 20},
        {.interiorAttribute = 0x4E, .frameStyle = 1, .frameAttribute = 0x4E, .shadow = true, .shadowAttribute = 0x08});
    writeAt(0, 0, 0x4F, "upper");
    // The upper window links through parent to the window it was opened over.
    EXPECT_EQ(innermostWindow()->parent.get() != nullptr, true);
    EXPECT_EQ(openWindowCount(), 2);
    closeWindow();
    EXPECT_EQ(screenCells(), lower);
    EXPECT_EQ(openWindowCount(), 1);
}

// A frame takes one cell on each side. So 22..58 by 10..14 leaves an inside of 35 columns by 3
// rows at screen 23..57 by 11..13, and x runs 0..34 while y runs 0..2.
TEST_F(TextWindowTest, ValidRangesOfFramedAndUnframedWindows) {
    openWindow(
        {22, 10, 58, 14},
        {.interiorAttribute = 0x40, .frameStyle = 1, .frameAttribute = 0x4E, .shadow = true, .shadowAttribute = 0x08});
    EXPECT_EQ(putCell(0, 0, 0x4E, 'a'), 1);
    EXPECT_EQ(at(23, 11), (Cell{'a', 0x4E}));
    EXPECT_EQ(putCell(34, 2, 0x4E, 'b'), 1);
    EXPECT_EQ(at(57, 13), (Cell{'b', 0x4E}));
    EXPECT_EQ(putCell(35, 0, 0x4E, 'c'), -1);
    EXPECT_EQ(putCell(0, 3, 0x4E, 'c'), -1);
    EXPECT_EQ(putCell(-1, 0, 0x4E, 'c'), -1);
    closeWindow();
    // An empty option set gives no frame, so the inside is the whole rectangle: 80 by 25 cells,
    // with x 0..79 and y 0..24.
    openWindow({1, 1, 80, 25}, {});
    EXPECT_EQ(putCell(0, 0, 0x07, 'x'), 1);
    EXPECT_EQ(at(1, 1), (Cell{'x', 0x07}));
    EXPECT_EQ(putCell(79, 24, 0x07, 'y'), 1);
    EXPECT_EQ(at(80, 25), (Cell{'y', 0x07}));
    EXPECT_EQ(putCell(80, 0, 0x07, 'z'), -1);
    EXPECT_EQ(putCell(0, 25, 0x07, 'z'), -1);
}

// Without a window, closeWindow and putCell report -1 and fillWindow reports 0. putScreenCell
// still writes any cell from column 1 to 80 and row 1 to 25.
TEST_F(TextWindowTest, NothingButTheScreenOperationsWorkWithoutAWindow) {
    EXPECT_EQ(closeWindow(), -1);
    EXPECT_EQ(fillWindow(' ', 0x07), 0);
    EXPECT_EQ(putCell(0, 0, 0x07, 'x'), -1);
    EXPECT_EQ(putScreenCell(80, 25, 0x1F, 'q'), 1);
    EXPECT_EQ(at(80, 25), (Cell{'q', 0x1F}));
    EXPECT_EQ(putScreenCell(81, 1, 0x1F, 'q'), -1);
    EXPECT_EQ(putScreenCell(1, 0, 0x1F, 'q'), -1);
}

// Filling covers the inside, 23..57 by 11..14, and leaves the frame's characters.
TEST_F(TextWindowTest, FillPaintsTheInsideOnly) {
    openWindow(
        {22, 10, 58, 15},
        {.interiorAttribute = 0x40, .frameStyle = 1, .frameAttribute = 0x4E, .shadow = true, .shadowAttribute = 0x08});
    EXPECT_EQ(fillWindow(' ', 0x4E), 1);
    EXPECT_EQ(at(23, 11), (Cell{' ', 0x4E}));
    EXPECT_EQ(at(57, 14), (Cell{' ', 0x4E}));
    EXPECT_EQ(at(22, 10), (Cell{0xDA, 0x4E}));
    EXPECT_EQ(at(22, 11), (Cell{0xB3, 0x4E}));
}

// Each expected row is compared as text in which '.' marks a cell left as it was filled.
struct WriteCase {
    const char* name;
    int x;
    const char* text;
    std::vector<std::pair<int, std::string>> rows;  // inside row -> characters from inside column 0
};

// The tab cases put stops at multiples of five. After 'a' at column 3, a tab moves from 4 to 5,
// and from 5 it moves to 10. A line feed moves down without going back, a carriage return goes
// back to the starting x rather than 0, and form feed and vertical tab are stored as characters.
TEST_F(TextWindowTest, WriteAtFollowsItsControlBytes) {
    const WriteCase cases[] = {
        {"plain", 0, "abc", {{0, "abc......."}}},
        {"tab from 3 goes to 5", 3, "a\tb", {{0, "...a.b...."}}},
        {"tab from 5 goes to 10", 5, "\tb", {{0, "..........b"}}},
        {"backspace steps back", 0, "ab\bc", {{0, "ac........"}}},
        {"line feed keeps the column", 0, "ab\ncd", {{0, "ab........"}, {1, "..cd......"}}},
        {"carriage return goes to x", 2, "ab\r\ncd", {{0, "..ab......"}, {1, "..cd......"}}},
        {"form feed and vertical tab are written", 0, "\v\f", {{0, "\v\f........"}}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The inside starts at screen column 11 and row 6, hence the 11 and the 6 + row in the
        // read below.
        openWindow({10, 5, 40, 10}, {.interiorAttribute = 0x10, .frameStyle = 1, .frameAttribute = 0x1F});
        fillWindow('.', 0x10);
        writeAt(c.x, 0, 0x1F, c.text);
        for (const auto& [row, text] : c.rows) {
            EXPECT_EQ(charactersAt(11, 6 + row, static_cast<int>(text.size())), text);
        }
        closeWindow();
    }
}

// The inside is columns 11..14 on rows 6..7. Starting at x 2, only 'a' and 'b' fit, and the rest
// is lost rather than moved to the next row. The host's events must hold exactly one bell.
TEST_F(TextWindowTest, WriteAtDropsWhatRunsPastTheEdgeAndRingsTheBell) {
    openWindow({10, 5, 15, 8},
               {.interiorAttribute = 0x10, .frameStyle = 1, .frameAttribute = 0x1F});  // inside: 4 columns, 2 rows
    fillWindow('.', 0x10);
    writeAt(2, 0, 0x1F, "abcdef\a");
    EXPECT_EQ(charactersAt(11, 6, 4), "..ab");
    EXPECT_EQ(charactersAt(11, 7, 4), "....");  // nothing wraps
    EXPECT_EQ(at(15, 6).character, 0xB3);       // the frame is not overwritten
    EXPECT_EQ(machine.host.events, (std::vector<std::string>{"bell"}));
}

TEST_F(TextWindowTest, PrintAtFormatsAndNeverOverrunsItsBuffer) {
    openWindow({1, 1, 80, 25}, {});
    // printAt formats like printf before writing. %3s pads "1" to two spaces and "1", making 21
    // characters at screen column 4, row 3.
    printAt(3, 2, 0x1F, "Atomic number:    %3s", "1");
    EXPECT_EQ(charactersAt(4, 3, 21), "Atomic number:      1");
    const std::string longText(300, 'x');
    // The 300 characters and the '|' are cut down to what the row's 80 columns can show.
    printAt(0, 4, 0x1F, "%s|", longText.c_str());
    EXPECT_EQ(charactersAt(1, 5, 80), std::string(80, 'x'));
    // A 150-character text is cut the same way. Every cell of screen row 7 must then hold 'y'.
    printAt(0, 6, 0x1F, "%s", std::string(150, 'y').c_str());
    int written = 0;  // 99 characters fit, of which 80 are on the screen row
    for (int column = 1; column <= 80; ++column) written += at(column, 7).character == 'y';
    EXPECT_EQ(written, 80);
}

TEST_F(TextWindowTest, TitleCoversTheFrameRowFromTheGivenOffset) {
    openWindow(
        {22, 10, 58, 14},
        {.interiorAttribute = 0x40, .frameStyle = 1, .frameAttribute = 0x4E, .shadow = true, .shadowAttribute = 0x08});
    // The title is 37 characters, the full width of columns 22..58. It replaces the top frame row,
    // corners included, and takes the title's attribute.
    const std::string title = std::string(14, ' ') + "Warning !" + std::string(14, ' ');
    writeTitle(1, 0, 0x70, title.c_str());
    EXPECT_EQ(charactersAt(22, 10, 37), title);
    EXPECT_EQ(at(22, 10).attribute, 0x70);
    EXPECT_EQ(at(58, 10).attribute, 0x70);
    // With 0 as the first argument the text goes on the bottom frame row. Offset 17 puts it at
    // column 39, and the frame character after it stays.
    writeTitle(0, 17, 0x4E, "xy");
    EXPECT_EQ(charactersAt(39, 14, 3), "xy\xC4");
    // The cursor reads 1, 1 here, the inside's first cell, as it did before the titles were
    // written.
    EXPECT_EQ(cursorColumn(), 1);  // the cursor stays where it was
    EXPECT_EQ(cursorRow(), 1);
}

TEST_F(TextWindowTest, PaintRowAttributeKeepsTheCharacters) {
    openWindow(
        {5, 4, 64, 22},
        {.interiorAttribute = 0x10, .frameStyle = 1, .frameAttribute = 0x1F, .shadow = true, .shadowAttribute = 0x08});
    // The inside starts at screen 6, 5, so inside 4, 3 is screen 10, 8.
    writeAt(4, 3, 0x1F, "benzene");
    // Paints 54 cells of inside row 3 from inside column 2, which is screen columns 8 to 61.
    // Columns 7 and 62 keep the interior attribute.
    paintRowAttribute(2, 3, 54, 0x0F);
    EXPECT_EQ(charactersAt(10, 8, 7), "benzene");
    EXPECT_EQ(at(8, 8).attribute, 0x0F);
    EXPECT_EQ(at(61, 8).attribute, 0x0F);
    EXPECT_EQ(at(62, 8).attribute, 0x10);
    EXPECT_EQ(at(7, 8).attribute, 0x10);
}

TEST_F(TextWindowTest, StatusLineShowsTheFirst80CharactersAndClearsToThePattern) {
    const std::string text = " Please press any key to continue." + std::string(52, ' ');
    ASSERT_EQ(text.size(), 86u);
    // Six extra characters follow the first 80. Only the 80 show, on screen row 25 with attribute
    // 0x30.
    setStatusLine((text.substr(0, 80) + "WXYZ!!").c_str());
    EXPECT_EQ(charactersAt(1, 25, 80), text.substr(0, 80));
    EXPECT_EQ(at(1, 25).attribute, 0x30);
    EXPECT_EQ(at(80, 25).attribute, 0x30);
    // Text that wrapped would land on row 1, whose first cell the fixture painted 'A'.
    EXPECT_EQ(at(1, 1).character, 'A');  // nothing wrapped onto the screen's first row
    // Clearing fills the row with the pattern cell checked below, not with blanks.
    clearStatusLine();
    for (int column = 1; column <= 80; ++column) ASSERT_EQ(at(column, 25), (Cell{0xB0, 0x07}));
}

TEST_F(TextWindowTest, CursorIsRelativeToTheInnermostRegionAndComesBack) {
    openWindow({1, 1, 80, 25}, {});
    // In a full-screen window without a frame, 1-based 10, 5 becomes the console's 0-based {9, 4}.
    moveCursor(10, 5);
    EXPECT_EQ(platform::cursorPosition(), (platform::CellPosition{9, 4}));
    openWindow(
        {21, 12, 59, 16},
        {.interiorAttribute = 0x0E, .frameStyle = 1, .frameAttribute = 0x4E, .shadow = true, .shadowAttribute = 0x08});
    // Opening moves the cursor to the inside's first cell. A frame at 21, 12 puts that cell at
    // 1-based 22, 13, which the console reports as {21, 12}.
    EXPECT_EQ(platform::cursorPosition(), (platform::CellPosition{21, 12}));  // inside's first cell
    moveCursor(3, 2);
    // Inside 1-based 3, 2 is two columns and one row past the first inside cell.
    EXPECT_EQ(platform::cursorPosition(), (platform::CellPosition{23, 13}));
    closeWindow();
    // Closing puts back the cursor that the lower window had.
    EXPECT_EQ(platform::cursorPosition(), (platform::CellPosition{9, 4}));
}

TEST_F(TextWindowTest, ManyNestedWindowsOpenAndCloseInOrder) {
    const std::vector<Cell> before = screenCells();
    // Each window covers the one before it. So every close must bring back the previous window's
    // cells, shadow included, for the final screen to match.
    for (int i = 0; i < 500; ++i)
        ASSERT_NE(openWindow({2, 2, 70, 20}, {.interiorAttribute = 0x1F,
                                              .frameStyle = 1,
                                              .frameAttribute = 0x1F,
                                              .shadow = true,
                                              .shadowAttribute = 0x08}),
                  nullptr);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(closeWindow(), 1);
    EXPECT_EQ(screenCells(), before);
}

}  // namespace
