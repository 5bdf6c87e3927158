/*
 * Tests how display changes are tracked. PictureRows collects half-open row ranges, clips them to
 * the picture and merges them into sorted runs. Each screen change marks its rows under a new
 * displayVersion, which rowsChangedSince reads back. rowsChangedByBlink gives the rows a phase
 * change alters, and rowsToRedraw compares a shown DisplayFrame with currentFrame. The last test
 * applies random changes and checks that redrawing only those rows keeps a host's picture equal to
 * a whole render.
 */
#include "platform/display_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "tests/support/test_host.h"

using namespace platform;

namespace {

// Expected values are built through add, so they pass through the same clipping and merging as the
// values under test.
PictureRows rowsOf(std::initializer_list<RowRange> ranges) {
    PictureRows rows;
    for (const RowRange range : ranges) rows.add(range);
    return rows;
}

// Text rows of 16-line glyphs as picture rows.
RowRange textRowsAt(int first, int end) { return {first * 16, end * 16}; }

TEST(DisplayChanges, PictureRowsJoinNeighboursIntoRunsAndStayOnThePicture) {
    PictureRows rows;
    EXPECT_TRUE(rows.empty());
    rows.add({10, 20});
    rows.add({20, 22});  // touching: one run
    rows.add({30, 31});
    rows.add({15, 18});  // inside
    rows.add({-5, 2});
    rows.add({478, 600});
    rows.add({50, 50});  // empty
    // {10,20} and {20,22} touch and join into {10,22}, which also swallows {15,18}. {-5,2} clips
    // to {0,2} and {478,600} to {478,480}. {50,50} holds no row and adds nothing.
    EXPECT_EQ(rows.runs(), (std::vector<RowRange>{{0, 2}, {10, 22}, {30, 31}, {478, 480}}));
}

// What each change of the display marks for redrawing, on a fresh text
// screen of 16-line glyphs (640x400) or on a fresh graphics screen.
TEST(DisplayChanges, EachChangeMarksTheRowsItTouches) {
    struct Case {
        std::string name;
        bool graphics;
        std::function<void()> change;
        PictureRows expected;
    };
    // Right and bottom edges are inclusive: 21 columns by 4 rows give 84 cells, and text rows 3 to
    // 6 are marked.
    const CellRect window{10, 3, 30, 6};
    const std::vector<Cell> windowCells(static_cast<std::size_t>(window.cellCount()), Cell{'x', 0x1F});
    const std::vector<Case> cases = {
        {"a cell", false,
         [] {
             writeCell({5, 7}, {'a', 0x07});
         },
         rowsOf({textRowsAt(7, 8)})},
        {"a cell off the screen",
         false,
         [] {
             // Row 25 is past the last of the 25 rows, so nothing is marked and the version stays
             // as it was.
             writeCell({5, 25}, {'a', 0x07});
         },
         {}},
        {"a window copied in", false, [&] { copyCellsIn(window, windowCells); }, rowsOf({textRowsAt(3, 7)})},
        {"a window copied in, partly off the screen", false,
         [&] {
             // Columns 70 to 90 and rows 23 to 26 give 21 × 4 = 84 cells. Only rows 23 and 24 lie
             // on the screen, so only they are marked.
             copyCellsIn({70, 23, 90, 26}, std::vector<Cell>(84));
         },
         rowsOf({textRowsAt(23, 25)})},
        {"the cursor moved", false,
         [] {
             // A fresh screen has its cursor in row 0, so moving it marks both the old row and the
             // new row 12.
             setCursorPosition({40, 12});
         },
         rowsOf({textRowsAt(0, 1), textRowsAt(12, 13)})},
        {"the cursor hidden", false, [] { setCursorShape(CursorShape::hidden); }, rowsOf({textRowsAt(0, 1)})},
        {"the text mode set", false, [] { setVideoMode(VideoMode::monoText); }, rowsOf({{0, 400}})},
        {"the graphics screen entered", false, [] { enterGraphics(); }, rowsOf({{0, 480}})},
        {"a pixel", true, [] { putPixel(3, 200, 4); }, rowsOf({{200, 201}})},
        {"a pixel off the screen", true, [] { putPixel(3, 480, 4); }, {}},
        {"a rectangle", true, [] { fillRectangle(-5, 470, 10, 500, 2); }, rowsOf({{470, 480}})},
        {"the screen filled", true, [] { fillScreen(1); }, rowsOf({{0, 480}})},
        {"a palette entry", true, [] { setPaletteEntry(0, 1); }, rowsOf({{0, 480}})},
        {"the text screen again", true, [] { leaveGraphics(); }, rowsOf({{0, 400}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::MachineFixture machine;
        if (c.graphics) enterGraphics();
        // The version taken before the change is the baseline: nothing is marked since it until
        // the change runs.
        const std::uint64_t before = displayVersion();
        EXPECT_TRUE(rowsChangedSince(before).empty());
        c.change();
        EXPECT_EQ(rowsChangedSince(before).runs(), c.expected.runs());
        // The version moves only when some row was marked.
        EXPECT_EQ(displayVersion() != before, !c.expected.empty());
        // Nothing is marked past the latest version.
        EXPECT_TRUE(rowsChangedSince(displayVersion()).empty());
    }
}

TEST(DisplayChanges, ABlinkFlipChangesTheRowsOfTheCursorAndOfTheBlinkingCharacters) {
    testing_support::MachineFixture machine;  // 16-line glyphs
    const BlinkPhase on{true, true};
    const BlinkPhase cursorOff{false, true};
    const BlinkPhase blinkOff{true, false};
    const BlinkPhase bothOff{false, false};

    setCursorPosition({3, 5});
    writeCell({0, 2}, {'a', 0x87});
    writeCell({79, 7}, {'b', 0xF0});
    EXPECT_TRUE(rowsChangedByBlink(on, on).empty());
    // Flipping only the cursor phase marks only the cursor's text row 5, in either direction.
    EXPECT_EQ(rowsChangedByBlink(on, cursorOff), rowsOf({textRowsAt(5, 6)}));
    EXPECT_EQ(rowsChangedByBlink(cursorOff, on), rowsOf({textRowsAt(5, 6)}));
    // Attributes 0x87 and 0xF0 both have the top bit set, so the attribute flip marks their rows 2
    // and 7.
    EXPECT_EQ(rowsChangedByBlink(on, blinkOff), rowsOf({textRowsAt(2, 3), textRowsAt(7, 8)}));
    // Both phases differ here, so the rows of the cursor and of both blinking cells are marked.
    EXPECT_EQ(rowsChangedByBlink(blinkOff, cursorOff), rowsOf({textRowsAt(2, 3), textRowsAt(5, 6), textRowsAt(7, 8)}));

    setCursorPosition({0, 20});
    EXPECT_EQ(rowsChangedByBlink(on, bothOff), rowsOf({textRowsAt(2, 3), textRowsAt(7, 8), textRowsAt(20, 21)}));
    setCursorShape(CursorShape::hidden);
    // A hidden cursor looks the same in either phase, so its flip marks no row.
    EXPECT_TRUE(rowsChangedByBlink(on, cursorOff).empty());

    enterGraphics();
    // The graphics screen has no cursor or blinking text, so no phase change marks a row.
    EXPECT_TRUE(rowsChangedByBlink(on, bothOff).empty());
}

TEST(DisplayChanges, AFrameIsRedrawnWholeFirstAndAtANewSizeOtherwiseWhereItChanged) {
    testing_support::MachineFixture machine;
    const BlinkPhase on{true, true};
    // With no frame shown yet, the whole 640x400 text picture must be drawn.
    EXPECT_EQ(rowsToRedraw(std::nullopt, currentFrame(on)), rowsOf({{0, 400}}));

    const DisplayFrame shown = currentFrame(on);
    // Frames compare equal while nothing changes, so there is nothing to redraw.
    EXPECT_EQ(currentFrame(on), shown);
    EXPECT_TRUE(rowsToRedraw(shown, currentFrame(on)).empty());
    writeCell({1, 9}, {'z', 0x87});
    EXPECT_NE(currentFrame(on), shown);
    EXPECT_EQ(rowsToRedraw(shown, currentFrame(on)), rowsOf({textRowsAt(9, 10)}));
    // The cursor (row 0) and the blinking character (row 9) flip as well.
    EXPECT_EQ(rowsToRedraw(shown, currentFrame({false, false})), rowsOf({textRowsAt(0, 1), textRowsAt(9, 10)}));

    enterGraphics();
    putPixel(0, 0, 1);
    EXPECT_EQ(currentFrame(on).size, (DisplaySize{640, 480}));
    // The size went from 640x400 to 640x480, so every row is redrawn, not just the pixel's row.
    EXPECT_EQ(rowsToRedraw(shown, currentFrame(on)), rowsOf({{0, 480}}));
}

// A host keeps its picture and renders again only the rows to redraw: after
// any run of changes that picture must be the display's whole picture.
TEST(DisplayChanges, RenderingTheRowsToRedrawIntoTheShownPictureGivesTheWholePicture) {
    for (const bool graphics : {false, true}) {
        SCOPED_TRACE(graphics ? "graphics" : "text");
        testing_support::MachineFixture machine;
        if (graphics) enterGraphics();
        // Fixed seeds make each run apply the same sequence of changes.
        std::mt19937 random(graphics ? 7 : 3);
        const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
        const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
        const auto whole = [](BlinkPhase phase) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(displaySize().width * displaySize().height));
            renderDisplay(pixels, phase);
            return pixels;
        };

        BlinkPhase phase{true, true};
        std::vector<std::uint32_t> picture = whole(phase);
        DisplayFrame shown = currentFrame(phase);
        for (int step = 0; step < 300; ++step) {
            SCOPED_TRACE(step);
            // pick(4) gives 0 to 3 changes, so some steps leave the display unchanged.
            for (int change = pick(4); change > 0; --change) {
                if (graphics) {
                    const int x = pick(640);
                    const int y = pick(480);
                    if (pick(2) == 0) {
                        putPixel(x, y, byte());
                    } else {
                        // x + 99 and y + 29 can pass the right and bottom edges, so clipped
                        // rectangles are exercised.
                        fillRectangle(x, y, x + pick(100), y + pick(30), byte());
                    }
                    continue;
                }
                switch (pick(4)) {
                    case 0:
                        writeCell({pick(80), pick(25)}, {byte(), byte()});
                        break;
                    case 1:
                        setCursorPosition({pick(80), pick(25)});
                        break;
                    case 2:
                        setCursorShape(pick(2) == 0 ? CursorShape::hidden : CursorShape::underline);
                        break;
                    default: {
                        const int left = pick(80);
                        const int top = pick(25);
                        // The rectangle can reach past column 79 or row 24, as in the off-screen
                        // cases above.
                        const CellRect rect{left, top, left + pick(8), top + pick(4)};
                        copyCellsIn(
                            rect, std::vector<Cell>(static_cast<std::size_t>(rect.cellCount()), Cell{byte(), byte()}));
                    }
                }
            }
            // A third of the steps also change the blink phase, so blink flips mix with content
            // changes.
            if (pick(3) == 0) phase = {pick(2) == 0, pick(2) == 0};
            const DisplayFrame now = currentFrame(phase);
            for (const RowRange run : rowsToRedraw(shown, now).runs())
                renderDisplayRows(std::span(picture).subspan(static_cast<std::size_t>(run.begin * 640)), phase, run);
            // The frame just drawn becomes the shown frame for the next comparison.
            shown = now;
            // After every step, the patched picture must equal a full render in the current phase.
            ASSERT_EQ(picture, whole(phase));
        }
    }
}

}  // namespace
