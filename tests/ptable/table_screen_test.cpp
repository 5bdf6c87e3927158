// The table screen drawn on the graphics layer: cell size and geometry,
// colours, the highlighted cell, and the fatal graphics failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/drawing_style.h"
#include "graphics/graphics_system.h"
#include "graphics/viewport.h"
#include "platform/display.h"
#include "ptable/table_cells.h"
#include "ptable/table_drawing.h"
#include "ptable/table_frame.h"
#include "ptable/table_screen.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using graphics_testing::countPixels;
using graphics_testing::GraphicsFixture;

// Fixture whose graphics calls are recorded as text lines, so a test can compare what was drawn as
// well as which pixels were set.
class TableScreenTest : public ::testing::Test {
protected:
    // Recording starts in the constructor, before any test body draws, so every drawing call the
    // test makes ends up in trace().
    TableScreenTest() { fixture.machine.host.recordTrace(); }
    // A reference, so a test can clear the trace between building a screen and the step it checks.
    std::vector<std::string>& trace() { return fixture.machine.host.trace; }
    GraphicsFixture fixture;
};

TEST_F(TableScreenTest, CellsHaveTheSizeOfTheTableAreaAndStandWhereTheGeometryPutsThem) {
    ptable::buildTableScreen(ptable::entryTexts, 1);
    // The width is right minus left: the filled block runs from x 12 to 43 inclusive, which is 32
    // pixels, and 41 high gives 42 rows; hence the 32 * 42 pixel counts below.
    EXPECT_EQ(ptable::cellWidth(), 31);
    EXPECT_EQ(ptable::cellHeight(), 41);
    // Hydrogen highlighted: light grey from (12, 34) to (43, 75), the
    // pixels around it black.
    EXPECT_EQ(countPixels(12, 34, 43, 75, 7) + countPixels(12, 34, 43, 75, 0), 32 * 42);
    // Light grey fills all but up to 100 pixels of the cell; the rest are the black pixels of its
    // texts.
    EXPECT_GT(countPixels(12, 34, 43, 75, 7), 32 * 42 - 100);
    // Column 11, just left of the cell, is black on all 42 rows from 34 to 75, so the highlight
    // does not spill left.
    EXPECT_EQ(countPixels(11, 34, 11, 75, 0), 42);
    // Row 76, just below the cell, is black on all 32 columns.
    EXPECT_EQ(countPixels(12, 76, 43, 76, 0), 32);
    // The examples of the layout, in screen coordinates (table area + (1, 13)).
    const struct {
        int n, left, top;
        std::uint8_t colour;
    } cells[] = {{2, 596, 34, 5}, {57, 78, 249, 14}, {58, 134, 358, 2}, {103, 563, 401, 2}, {5, 431, 77, 3}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.n);
        // The block colour with black texts; a connector line touches lanthanum and cerium.
        const int fill = countPixels(c.left, c.top, c.left + 31, c.top + 41, c.colour);
        // Every pixel is the block colour, black (0) or white (15); nothing else is drawn inside a
        // cell.
        EXPECT_EQ(fill + countPixels(c.left, c.top, c.left + 31, c.top + 41, 0) +
                      countPixels(c.left, c.top, c.left + 31, c.top + 41, 15),
                  32 * 42);
        EXPECT_GT(fill, 32 * 42 - 150);
        // At most one white pixel, where the connector line touches the cell.
        EXPECT_LE(countPixels(c.left, c.top, c.left + 31, c.top + 41, 15), 1);
        EXPECT_EQ(countPixels(c.left - 1, c.top, c.left - 1, c.top + 41, c.colour), 0);
    }
    // Building the screen leaves black as the current colour.
    EXPECT_EQ(graphics::colour(), 0);
}

TEST_F(TableScreenTest, HighlightingANumberOutsideTheTableDrawsNothing) {
    ptable::buildTableScreen(ptable::entryTexts, 1);
    // The framebuffer is copied before the calls, to show that they leave every pixel as it was.
    const auto before = platform::framebuffer();
    // Only calls made after this point should land in the trace.
    trace().clear();
    ptable::highlightCell(0);
    ptable::highlightCell(113);
    ptable::drawCell(-5, ptable::CellLook::normal);
    EXPECT_TRUE(trace().empty());
    EXPECT_EQ(platform::framebuffer(), before);
}

TEST_F(TableScreenTest, TheTableLeavesWhiteSoACellDrawnWithoutBlackGetsWhiteTexts) {
    ptable::initTableGraphics();
    ptable::drawTitleBar("t");
    ptable::drawHelpBar("h");
    graphics::setColour(0);
    ptable::drawTable();
    EXPECT_EQ(graphics::colour(), 15);
    trace().clear();
    ptable::highlightCell(26);
    // The bar spans 266..297 by 163..204, i.e. cellWidth 31 by cellHeight 41. The texts are white
    // (15) because drawTable left white as the current colour.
    EXPECT_EQ(trace(), (std::vector<std::string>{"bar 266 163 297 204 7", "text 276 178 1 c 15 \"  Fe\"",
                                                 "text 276 190 1 c 15 \"26\""}));
}

TEST_F(TableScreenTest, TheTableScreenOnNonVgaAdaptersEndsWithStatusOne) {
    // On each of these adapters the table screen must refuse to start.
    for (const platform::Adapter adapter : {platform::Adapter::ega, platform::Adapter::mcga, platform::Adapter::cga}) {
        // A separate fixture built with that adapter, so the call below sees it.
        GraphicsFixture other({adapter});
        ::testing::internal::CaptureStdout();
        // The program's end arrives as a ProgramEnded exception carrying the exit status; status
        // stays 0 if it never comes.
        int status = 0;
        try {
            ptable::initTableGraphics();
        } catch (const testing_support::ProgramEnded& ended) {
            status = ended.status;
        }
        // The message is compared exactly, including its trailing spaces.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "VGA monitor required!         ");
        EXPECT_EQ(status, 1);
        // Graphics mode is not left on after the refusal.
        EXPECT_FALSE(platform::showingGraphics());
    }
}

TEST_F(TableScreenTest, AGraphicsErrorWhenTheTextStyleIsSetEndsWithItsMessage) {
    // Without started graphics the text style cannot be set.
    ::testing::internal::CaptureStdout();
    int status = 0;
    try {
        // Called with no graphics started, so setting the text style fails.
        ptable::setFrameTextStyle();
    } catch (const testing_support::ProgramEnded& ended) {
        status = ended.status;
    }
    // The message is the fixed prefix, the text of the notInitialised error and a newline.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              std::string(" Graphics System Error: ") +
                  graphics::errorMessage(graphics::GraphicsError::notInitialised) + "\n");
    EXPECT_EQ(status, 1);
}

TEST_F(TableScreenTest, AnEarlierErrorDoesNotEndTheProgramWhenTheTextStyleIsSet) {
    ptable::initTableGraphics();
    // Leaves a graphics error pending before the text style is set.
    graphics::setViewport(0, 0, 700, 10, graphics::Clipping::on);  // an error left pending
    ptable::setFrameTextStyle();
    // The call neither ends the program for the earlier error nor leaves any error reported
    // afterwards.
    EXPECT_EQ(graphics::graphicsError(), graphics::GraphicsError::none);
}

}  // namespace
