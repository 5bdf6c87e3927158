// Bars, rectangles, lines, polylines and circles: what they paint, where the
// viewport puts and clips them, and the trace line each writes.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/drawing_style.h"
#include "graphics/shapes.h"
#include "graphics/viewport.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using graphics_testing::countPixels;
using graphics_testing::countScreenPixels;

// The start's "init" is cleared from the trace, so each test sees only the lines of its own
// drawing.
class ShapesTest : public ::testing::Test {
protected:
    ShapesTest() {
        fixture.machine.host.recordTrace();
        graphics::startGraphics(graphics::DriverRequest::detect);
        fixture.machine.host.trace.clear();
    }
    const std::vector<std::string>& trace() const { return fixture.machine.host.trace; }
    graphics_testing::GraphicsFixture fixture;
};

// Corners 13,22 and 10,20 cover 4 columns by 3 rows, which is 12 pixels. Colour 15 is the outline
// colour and the bar never uses it. An empty fill over 11..12 on row 21 sets 2 of those pixels to
// background 0, leaving 10. The trace keeps the corners as passed and shows colour 0 for the empty
// fill.
TEST_F(ShapesTest, ABarFillsItsRectangleWithBothCornersAndNoOutline) {
    graphics::setColour(15);
    graphics::setFillStyle(graphics::FillPattern::solid, 5);
    graphics::bar(13, 22, 10, 20);  // corners in either order
    EXPECT_EQ(countPixels(10, 20, 13, 22, 5), 12);
    EXPECT_EQ(countScreenPixels(5), 12);
    EXPECT_EQ(countScreenPixels(15), 0);
    // An empty fill paints the background colour.
    graphics::setFillStyle(graphics::FillPattern::empty, 5);
    graphics::bar(11, 21, 12, 21);
    EXPECT_EQ(countScreenPixels(5), 10);
    EXPECT_EQ(trace(), (std::vector<std::string>{"bar 13 22 10 20 5", "bar 11 21 12 21 0"}));
}

// The cases cover a single point, horizontal and vertical lines (one reversed), a diagonal, and
// shallow and steep lines in both directions. The pixel count is the longer extent plus one. For
// example, 30,10 to 10,17 has dx 20 and dy 7, so 21 pixels.
TEST_F(ShapesTest, ALineIsOnePixelWideAndHoldsBothEndPoints) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{10, 10, 10, 10}, {10, 10, 30, 10}, {10, 30, 10, 10}, {10, 10, 30, 30},
                          {30, 10, 10, 17}, {10, 10, 13, 40}, {40, 40, 0, 39},  {5, 50, 6, 0}};
    graphics::setColour(14);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " - " + std::to_string(c.x2) + "," +
                     std::to_string(c.y2));
        graphics::clearScreen();
        graphics::line(c.x1, c.y1, c.x2, c.y2);
        const int dx = std::abs(c.x2 - c.x1);
        const int dy = std::abs(c.y2 - c.y1);
        EXPECT_EQ(countScreenPixels(14), std::max(dx, dy) + 1);
        EXPECT_EQ(platform::pixel(c.x1, c.y1), 14);
        EXPECT_EQ(platform::pixel(c.x2, c.y2), 14);
        // One pixel across: one per step along the longer axis.
        for (int step = std::min(dx >= dy ? c.x1 : c.y1, dx >= dy ? c.x2 : c.y2);
             step <= std::max(dx >= dy ? c.x1 : c.y1, dx >= dy ? c.x2 : c.y2); ++step) {
            const int across = dx >= dy ? countPixels(step, 0, step, 479, 14) : countPixels(0, step, 639, step, 14);
            EXPECT_EQ(across, 1) << step;
        }
    }
}

// A 640 by 456 outline is 2*640 + 2*456 = 2192 pixels, less the 4 corners counted twice, which
// gives 2188. The interior stays empty.
TEST_F(ShapesTest, ARectangleIsAOnePixelOutline) {
    graphics::setColour(15);
    graphics::rectangle(0, 12, 639, 467);
    EXPECT_EQ(countScreenPixels(15), 2 * 640 + 2 * (467 - 12 + 1) - 4);
    EXPECT_EQ(countPixels(1, 13, 638, 466, 15), 0);
    EXPECT_EQ(platform::pixel(639, 467), 15);
    EXPECT_EQ(trace(), (std::vector<std::string>{"rect 0 12 639 467 15"}));
}

// Top 10..20 gives 11 pixels. The right side gives 11, but one is shared with the top. The
// diagonal from 20,20 back to 10,10 gives 11 pixels, both ends shared, so 9 are new: 11 + 10 + 9.
TEST_F(ShapesTest, APolylineJoinsConsecutivePoints) {
    graphics::setColour(15);
    const std::array<graphics::Point, 4> closed{{{10, 10}, {20, 10}, {20, 20}, {10, 10}}};
    graphics::polyline(closed);
    EXPECT_EQ(countPixels(10, 10, 20, 10, 15), 11);  // the top side
    EXPECT_EQ(countPixels(20, 10, 20, 20, 15), 11);  // the right side
    EXPECT_EQ(countScreenPixels(15), 11 + 10 + 9);   // and the diagonal back, its ends shared
    EXPECT_EQ(trace(), (std::vector<std::string>{"poly 15 4 10 10 20 10 20 20 10 10"}));
    // One point draws nothing but its trace line.
    graphics::clearScreen();
    graphics::polyline(std::span(closed).first(1));
    EXPECT_EQ(countScreenPixels(15), 0);
}

// Every painted pixel must lie within 1 of the radius. The search box reaches 2 pixels beyond the
// radius, and matching the count for the whole screen shows no stray pixels outside it. Radius 0
// must still paint the centre.
TEST_F(ShapesTest, ACircleIsAOnePixelOutlineOfItsRadius) {
    graphics::setColour(15);
    for (const int radius : {0, 1, 5, 20, 60, 70}) {
        SCOPED_TRACE(radius);
        graphics::clearScreen();
        const int cx = 320;
        const int cy = 240;
        graphics::circle(cx, cy, radius);
        int painted = 0;
        for (int y = cy - radius - 2; y <= cy + radius + 2; ++y)
            for (int x = cx - radius - 2; x <= cx + radius + 2; ++x) {
                if (platform::pixel(x, y) != 15) continue;
                ++painted;
                const double distance = std::hypot(x - cx, y - cy);
                EXPECT_LT(std::abs(distance - radius), 1.0) << x << "," << y;
            }
        EXPECT_EQ(painted, countScreenPixels(15));
        for (const auto& [x, y] : {std::pair{cx + radius, cy}, std::pair{cx - radius, cy}, std::pair{cx, cy + radius},
                                   std::pair{cx, cy - radius}})
            EXPECT_EQ(platform::pixel(x, y), 15);
        // Closed all round: every column the circle spans has its pixels.
        for (int x = cx - radius; x <= cx + radius; ++x) EXPECT_GE(countPixels(x, 0, x, 479, 15), 1) << x;
    }
    EXPECT_EQ(trace().back(), "circle 320 240 70 15");
}

TEST_F(ShapesTest, TheViewportMovesAndClipsDrawingWhileTheTraceIsOnTheScreenBeforeClipping) {
    graphics::setColour(15);
    graphics::setViewport(100, 50, 199, 149, graphics::Clipping::on);
    graphics::line(-10, 10, 200, 10);
    EXPECT_EQ(countPixels(100, 60, 199, 60, 15), 100);
    EXPECT_EQ(countScreenPixels(15), 100);
    graphics::setFillStyle(graphics::FillPattern::solid, 4);
    graphics::bar(90, 90, 120, 120);
    EXPECT_EQ(countScreenPixels(4), 100);  // 10 x 10 inside the viewport
    graphics::setViewport(100, 50, 199, 149, graphics::Clipping::off);
    graphics::line(-10, 20, 0, 20);
    EXPECT_EQ(countPixels(90, 70, 100, 70, 15), 11);
    // Far off the screen nothing breaks.
    graphics::line(-1000, -1000, 2000, 2000);
    graphics::circle(-500, 900, 3000);
    EXPECT_EQ(trace()[0], "line 90 60 300 60 15");
    EXPECT_EQ(trace()[1], "bar 190 140 220 170 4");
    EXPECT_EQ(trace()[2], "line 90 70 100 70 15");
}

// The counts compare palette entries, so after setBackgroundColour(2) every pixel holding 0 reads
// as 2 at once. Drawing in colour 0 turns 5 of the 10 pixels in colour 4 back into background.
TEST_F(ShapesTest, ColourZeroIsTheBackgroundAndANewBackgroundShowsAtOnce) {
    graphics::setColour(4);
    graphics::line(0, 0, 9, 0);
    graphics::setBackgroundColour(2);
    EXPECT_EQ(countScreenPixels(4), 10);
    EXPECT_EQ(countScreenPixels(2), 640 * 480 - 10);
    graphics::setColour(0);
    graphics::line(0, 0, 4, 0);
    EXPECT_EQ(countScreenPixels(4), 5);
    EXPECT_EQ(trace().back(), "line 0 0 4 0 0");
    graphics::clearScreen();
    EXPECT_EQ(countScreenPixels(2), 640 * 480);
    EXPECT_EQ(graphics::backgroundColour(), 2);
}

}  // namespace
