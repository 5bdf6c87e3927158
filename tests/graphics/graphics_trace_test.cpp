/*
 * Checks the trace helpers that describe drawing operations as text lines for the test host.
 * quoteTraceText wraps text in double quotes, puts a backslash before quotes and backslashes, and
 * writes bytes such as 0xE1, NUL and newline as \x with two upper-case hex digits. The trace
 * functions add a line only while the host has tracing switched on.
 */
#include <gtest/gtest.h>

#include <array>

#include "graphics/graphics_trace.h"
#include "tests/support/test_host.h"

using namespace graphics;

namespace {

TEST(GraphicsTrace, QuotesTextWithEscapes) {
    EXPECT_EQ(quoteTraceText("  H "), "\"  H \"");
    EXPECT_EQ(quoteTraceText("say \"hi\" \\ now"), "\"say \\\"hi\\\" \\\\ now\"");
    EXPECT_EQ(quoteTraceText("ESTRADIOL-17\xE1"), "\"ESTRADIOL-17\\xE1\"");
    EXPECT_EQ(quoteTraceText(std::string_view("a\0b\n", 4)), "\"a\\x00b\\x0A\"");
}

// Tracing is switched on directly on the host. A poly line gives the colour, the point count and
// then the points. A text line gives x, y, the magnification, the justification as c or l, the
// colour and the quoted text.
TEST(GraphicsTrace, WritesOneLinePerOperationWhenTheHostTraces) {
    testing_support::MachineFixture machine;
    machine.host.tracing = true;
    traceInit();
    traceLine(1, 2, 3, 4, 15);
    traceRect(0, 12, 639, 467, 15);
    traceBar(12, 34, 43, 75, 5);
    const std::array<Point, 3> points{{{10, 20}, {30, -40}, {10, 20}}};
    tracePoly(15, points);
    traceCircle(95, -20, 20, 15);
    traceText(319, 2, 1, HorizontalJustify::centre, 15, "     Periodic table     ");
    traceText(20, 460, 2, HorizontalJustify::left, 15, "A\"B");
    const std::vector<std::string> expected{
        "init",
        "line 1 2 3 4 15",
        "rect 0 12 639 467 15",
        "bar 12 34 43 75 5",
        "poly 15 3 10 20 30 -40 10 20",
        "circle 95 -20 20 15",
        "text 319 2 1 c 15 \"     Periodic table     \"",
        "text 20 460 2 l 15 \"A\\\"B\"",
    };
    EXPECT_EQ(machine.host.trace, expected);
}

// A fresh host does not trace, so the same calls leave its trace empty.
TEST(GraphicsTrace, WritesNothingWhenTheHostDoesNotTrace) {
    testing_support::MachineFixture machine;
    traceInit();
    traceLine(1, 2, 3, 4, 15);
    EXPECT_TRUE(machine.host.trace.empty());
}

}  // namespace
