// The trace lines the headless host writes for the typed drawing operations.

#include "host/headless/graphics_trace.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/operation_sink.h"

namespace {

using namespace graphics;

// Each operation becomes its keyword followed by its fields in order. Poly gives the colour and
// the point count before the points, so an empty one is "poly 3 0". Text shows justification as c
// or l and empty text as "".
TEST(GraphicsTrace, EachOperationIsOneLineInItsOwnLayout) {
    const struct {
        Operation operation;
        std::string line;
    } cases[] = {
        {Init{}, "init"},
        {Line{1, 2, 3, 4, 15}, "line 1 2 3 4 15"},
        {Rect{0, 12, 639, 467, 15}, "rect 0 12 639 467 15"},
        {Bar{12, 34, 43, 75, 5}, "bar 12 34 43 75 5"},
        {Poly{15, {{10, 20}, {30, -40}, {10, 20}}}, "poly 15 3 10 20 30 -40 10 20"},
        {Poly{3, {}}, "poly 3 0"},
        {Circle{95, -20, 20, 15}, "circle 95 -20 20 15"},
        {Text{319, 2, 1, HorizontalJustify::centre, 15, "     Periodic table     "},
         "text 319 2 1 c 15 \"     Periodic table     \""},
        {Text{20, 460, 2, HorizontalJustify::left, 15, "A\"B"}, "text 20 460 2 l 15 \"A\\\"B\""},
        {Text{-8, 0, 10, HorizontalJustify::left, 0, ""}, "text -8 0 10 l 0 \"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(headless::traceLine(c.operation), c.line);
}

// Same quoting as the graphics layer's own helper. This one also shows that 0x7F is written as a
// hex escape.
TEST(GraphicsTrace, QuotesTextWithEscapes) {
    using headless::quoteTraceText;
    EXPECT_EQ(quoteTraceText("  H "), "\"  H \"");
    EXPECT_EQ(quoteTraceText("say \"hi\" \\ now"), "\"say \\\"hi\\\" \\\\ now\"");
    EXPECT_EQ(quoteTraceText("ESTRADIOL-17\xE1"), "\"ESTRADIOL-17\\xE1\"");
    EXPECT_EQ(quoteTraceText(std::string_view("a\0b\n\x7F", 5)), "\"a\\x00b\\x0A\\x7F\"");
}

}  // namespace
