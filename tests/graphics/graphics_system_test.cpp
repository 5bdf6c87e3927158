// Starting and closing graphics, the error state and the state a start gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "graphics/drawing_style.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "graphics/viewport.h"
#include "platform/display.h"
#include "platform/text_console.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using graphics::GraphicsError;
using graphics_testing::countScreenPixels;
using graphics_testing::GraphicsFixture;

// Checks the state every successful start must leave: graphics showing, the whole screen in colour
// 0, a full-screen viewport from 0,0 to 639,479 with clipping, colour 15 on background 0, a solid
// fill in 15, magnification 1, no kept error and left justification. Each start in the test below
// is measured against these same numbers.
void expectInitialState() {
    EXPECT_TRUE(platform::showingGraphics());
    EXPECT_EQ(countScreenPixels(0), platform::graphicsWidth * platform::graphicsHeight);
    const graphics::Viewport view = graphics::viewport();
    EXPECT_EQ(view.left, 0);
    EXPECT_EQ(view.top, 0);
    EXPECT_EQ(view.right, 639);
    EXPECT_EQ(view.bottom, 479);
    EXPECT_EQ(view.clipping, graphics::Clipping::on);
    EXPECT_EQ(graphics::colour(), 15);
    EXPECT_EQ(graphics::backgroundColour(), 0);
    EXPECT_EQ(graphics::fillStyle().pattern, graphics::FillPattern::solid);
    EXPECT_EQ(graphics::fillStyle().colour, 15);
    EXPECT_EQ(graphics::textMagnification(), 1);
    // Reading the error also clears it, so this check consumes whatever the start left behind.
    EXPECT_EQ(graphics::graphicsError(), GraphicsError::none);
    // Left justification: "I" drawn at x 100 has its first pixel column there
    // or to the right of it, never to the left.
    graphics::drawText(100, 100, "I");
    // An 8x8 glyph at magnification 1 covers rows 100 to 107, so no white in columns 90 to 99 and
    // some in 100 to 107 shows that the text begins at x and does not extend left of it.
    EXPECT_EQ(graphics_testing::countPixels(90, 100, 99, 107, 15), 0);
    EXPECT_GT(graphics_testing::countPixels(100, 100, 107, 107, 15), 0);
    // These are screen limits, not viewport limits, so they stay 15, 639 and 479 whatever viewport
    // was set before.
    EXPECT_EQ(graphics::highestColour(), 15);
    EXPECT_EQ(graphics::maxX(), 639);
    EXPECT_EQ(graphics::maxY(), 479);
}

// The trace is recorded from before the first start, so its first line must be the first start's
// "init", and exactly two "init" lines mean one per start and none from the changes in between.
TEST(GraphicsSystem, AStartGivesTheInitialStateEveryTimeWithNothingCarriedOver) {
    GraphicsFixture fixture;
    fixture.machine.host.recordTrace();
    const graphics::StartResult first = graphics::startGraphics(graphics::DriverRequest::detect);
    EXPECT_EQ(first.driver, graphics::Driver::vga);
    EXPECT_EQ(first.error, GraphicsError::none);
    expectInitialState();

    // Change everything, then start again.
    graphics::setViewport(10, 20, 300, 200, graphics::Clipping::off);
    graphics::setColour(4);
    graphics::setBackgroundColour(2);
    graphics::setFillStyle(graphics::FillPattern::empty, 9);
    graphics::setTextStyle(graphics::Font::bitmap8x8, graphics::TextDirection::horizontal, 3);
    graphics::setTextJustify(graphics::HorizontalJustify::centre, graphics::VerticalJustify::top);
    graphics::bar(0, 0, 50, 50);
    // A left edge of -1 lies off the screen and is refused. The error is never read before
    // closing, so the second start must clear it for the expectation of none to hold.
    graphics::setViewport(-1, 0, 10, 10, graphics::Clipping::on);  // leaves an error behind
    graphics::closeGraphics();

    const graphics::StartResult second = graphics::startGraphics(graphics::DriverRequest::vga);
    EXPECT_EQ(second.driver, graphics::Driver::vga);
    expectInitialState();
    EXPECT_EQ(fixture.machine.host.trace.front(), "init");
    EXPECT_EQ(std::count(fixture.machine.host.trace.begin(), fixture.machine.host.trace.end(), "init"), 2);
}

// Each case gets its own fixture. A detected EGA, MCGA or CGA names its driver but fails with
// invalidMode. Asking EGA for VGA gives no driver and notDetected. No display, or no registered
// driver, gives driverMissing.
TEST(GraphicsSystem, StartFailsWithoutVgaAndLeavesTheDisplayAlone) {
    struct Case {
        const char* name;
        platform::MachineConfig config;
        bool registered;
        graphics::DriverRequest request;
        graphics::Driver driver;
        GraphicsError error;
    };
    using platform::Adapter;
    using Request = graphics::DriverRequest;
    const Case cases[] = {
        {"ega detected", {Adapter::ega}, true, Request::detect, graphics::Driver::ega, GraphicsError::invalidMode},
        {"mcga detected", {Adapter::mcga}, true, Request::detect, graphics::Driver::mcga, GraphicsError::invalidMode},
        {"cga detected", {Adapter::cga}, true, Request::detect, graphics::Driver::cga, GraphicsError::invalidMode},
        {"vga asked of ega", {Adapter::ega}, true, Request::vga, graphics::Driver::none, GraphicsError::notDetected},
        {"no display, so no driver",
         {Adapter::vga, false, false},
         true,
         Request::detect,
         graphics::Driver::none,
         GraphicsError::driverMissing},
        {"driver not registered", {}, false, Request::detect, graphics::Driver::none, GraphicsError::driverMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphicsFixture fixture(c.config);
        // The fixture registered the driver in its constructor; resetting undoes that registration
        // for this one case.
        if (!c.registered) graphics::resetGraphics();
        // A text cell is written before the start so that the check below can show a failed start
        // left the text screen untouched.
        platform::writeCell({5, 5}, {'X', 0x1F});
        const graphics::StartResult result = graphics::startGraphics(c.request);
        EXPECT_EQ(result.driver, c.driver);
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(graphics::graphicsStarted());
        EXPECT_FALSE(platform::showingGraphics());
        EXPECT_EQ(platform::readCell({5, 5}), (platform::Cell{'X', 0x1F}));
        // The error is also kept, and reading it clears it.
        EXPECT_EQ(graphics::graphicsError(), c.error);
        EXPECT_EQ(graphics::graphicsError(), GraphicsError::none);
    }
}

// The inner scope ends the first fixture before the second one is built. The first fixture has
// already registered once, so a repeated registration is also accepted. The second configuration
// has no display, and registration fails there.
TEST(GraphicsSystem, RegisteringTheDriverFailsOnlyWithoutADisplay) {
    {
        GraphicsFixture fixture;
        EXPECT_TRUE(graphics::registerGraphicsDriver());
    }
    GraphicsFixture fixture({platform::Adapter::vga, false, false});
    EXPECT_FALSE(graphics::registerGraphicsDriver());
}

// The text cell is written before the start so that the blank buffer after closing shows closing
// clears it to spaces on attribute 0x07.
TEST(GraphicsSystem, ClosingReturnsToABlankTextScreenInTheSameMode) {
    GraphicsFixture fixture({platform::Adapter::vga, true});  // a monochrome display: text mode 7
    platform::writeCell({0, 0}, {'A', 0x70});
    graphics::startGraphics(graphics::DriverRequest::detect);
    graphics::closeGraphics();
    EXPECT_FALSE(platform::showingGraphics());
    EXPECT_EQ(platform::videoMode(), platform::VideoMode::monoText);
    for (const platform::Cell& cell : platform::textBuffer()) ASSERT_EQ(cell, (platform::Cell{' ', 0x07}));
    // Closing again, or without a start, changes nothing.
    platform::writeCell({0, 0}, {'B', 0x70});
    graphics::closeGraphics();
    EXPECT_EQ(platform::readCell({0, 0}), (platform::Cell{'B', 0x70}));
}

// Each operation must record notInitialised. The screen keeps the colour 9 painted below, the
// trace gets no line, and the colour stays at its default of 15 despite setColour(3).
TEST(GraphicsSystem, OperationsBeforeAStartDrawNothingAndReportIt) {
    GraphicsFixture fixture;
    fixture.machine.host.recordTrace();
    const std::pair<const char*, void (*)()> operations[] = {
        {"colour", [] { graphics::setColour(3); }},
        {"viewport", [] { graphics::setViewport(0, 0, 10, 10, graphics::Clipping::on); }},
        {"fill", [] { graphics::setFillStyle(graphics::FillPattern::solid, 3); }},
        {"bar", [] { graphics::bar(0, 0, 10, 10); }},
        {"line", [] { graphics::line(0, 0, 10, 10); }},
        {"circle", [] { graphics::circle(50, 50, 10); }},
        {"text style",
         [] { graphics::setTextStyle(graphics::Font::bitmap8x8, graphics::TextDirection::horizontal, 2); }},
        {"text", [] { graphics::drawText(0, 0, "A"); }},
        {"clear", [] { graphics::clearScreen(); }},
    };
    // The whole screen is painted directly on the platform, so any pixel an operation painted
    // would lower the count of colour 9.
    platform::fillScreen(9);
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        operation();
        EXPECT_EQ(graphics::graphicsError(), GraphicsError::notInitialised);
    }
    EXPECT_EQ(countScreenPixels(9), platform::graphicsWidth * platform::graphicsHeight);
    EXPECT_TRUE(fixture.machine.host.trace.empty());
    EXPECT_EQ(graphics::colour(), 15);
}

// Seven non-empty messages that land in a set of size 7 are all distinct, and none of them is left
// out.
TEST(GraphicsSystem, EveryErrorHasItsOwnMessage) {
    std::set<std::string> messages;
    for (const GraphicsError error :
         {GraphicsError::none, GraphicsError::notInitialised, GraphicsError::notDetected, GraphicsError::driverMissing,
          GraphicsError::invalidMode, GraphicsError::invalidParameter, GraphicsError::invalidFontSize}) {
        const std::string message = graphics::errorMessage(error);
        EXPECT_FALSE(message.empty());
        messages.insert(message);
    }
    EXPECT_EQ(messages.size(), 7u);
}

// A valid viewport is set first. Then six viewports are tried: negative left, negative top, right
// at 640, bottom at 480, left past right and top past bottom. Each must be refused and leave the
// earlier viewport, including its clipping on, even though clipping off was asked for.
TEST(GraphicsSystem, AViewportOutsideTheScreenIsRefused) {
    GraphicsFixture fixture;
    graphics::startGraphics(graphics::DriverRequest::detect);
    graphics::setViewport(1, 13, 638, 466, graphics::Clipping::on);
    for (const auto& [l, t, r, b] : {std::array{-1, 0, 10, 10}, std::array{0, -1, 10, 10}, std::array{0, 0, 640, 10},
                                     std::array{0, 0, 10, 480}, std::array{20, 0, 10, 10}, std::array{0, 20, 10, 10}}) {
        graphics::setViewport(l, t, r, b, graphics::Clipping::off);
        EXPECT_EQ(graphics::graphicsError(), GraphicsError::invalidParameter);
        EXPECT_EQ(graphics::viewport().left, 1);
        EXPECT_EQ(graphics::viewport().bottom, 466);
        EXPECT_EQ(graphics::viewport().clipping, graphics::Clipping::on);
    }
}

}  // namespace
