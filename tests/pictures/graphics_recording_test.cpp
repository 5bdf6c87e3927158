// Reading the graphics trace back: every kind of line, texts with every
// byte, lines that are not operations, and a new screen at each init.

#include <gtest/gtest.h>

#include "host/pictures/graphics_recording.h"
#include "graphics/graphics_trace.h"

namespace {

using pictures::GraphicsOperation;
using Kind = GraphicsOperation::Kind;

TEST(GraphicsRecording, ReadsEveryKindOfOperation) {
    struct Case {
        const char* line;
        Kind kind;
        int colour;
        std::array<int, 4> numbers;
    };
    const Case cases[] = {
        {"line 150 130 -190 130 15", Kind::line, 15, {150, 130, -190, 130}},
        {"rect 0 12 639 467 15", Kind::rect, 15, {0, 12, 639, 467}},
        {"bar 12 34 43 75 5", Kind::bar, 5, {12, 34, 43, 75}},
        {"circle 185 297 70 14", Kind::circle, 14, {185, 297, 70, 0}},
        {"text 319 2 1 c 0 \"  H \"", Kind::text, 0, {319, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<GraphicsOperation> operation = pictures::parseTraceLine(c.line);
        ASSERT_TRUE(operation);
        EXPECT_EQ(operation->kind, c.kind);
        EXPECT_EQ(operation->colour, c.colour);
        EXPECT_EQ(operation->numbers, c.numbers);
    }
    const std::optional<GraphicsOperation> poly = pictures::parseTraceLine("poly 15 3 100 347 100 247 -5 200");
    ASSERT_TRUE(poly);
    ASSERT_EQ(poly->points.size(), 3u);
    EXPECT_EQ(poly->points[2].x, -5);
    EXPECT_EQ(poly->points[2].y, 200);
    const std::optional<GraphicsOperation> left = pictures::parseTraceLine("text 20 460 2 l 15 \"CH\"");
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->centred);
    EXPECT_EQ(left->text, "CH");
}

TEST(GraphicsRecording, TextsComeBackByteForByte) {
    std::string every;
    for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
    const std::optional<GraphicsOperation> text =
        pictures::parseTraceLine("text 1 2 3 l 4 " + graphics::quoteTraceText(every));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, every);
}

TEST(GraphicsRecording, LinesThatAreNoOperationAreLeftOut) {
    for (const char* line : {"", "lines 1 2 3 4 5", "line 1 2 3 4", "line 1 2 3 4 5 6", "line 1 2 x 4 5",
                             "poly 15 3 1 2 3 4", "text 1 2 3 r 4 \"a\"", "text 1 2 3 l 4 \"a", "text 1 2 3 l 4 \"\\q\"",
                             "text 1 2 3 l 4 \"\\x4\"", "circle 1 2 3"}) {
        EXPECT_FALSE(pictures::parseTraceLine(line)) << line;
    }
}

TEST(GraphicsRecording, EachInitStartsANewScreen) {
    pictures::GraphicsRecording recording;
    recording.record("init");
    recording.record("line 1 2 3 4 15");
    recording.record("not an operation");
    recording.record("bar 1 2 3 4 5");
    EXPECT_EQ(recording.operations().size(), 2u);
    recording.record("init");
    EXPECT_TRUE(recording.operations().empty());
    recording.record("circle 5 6 7 8");
    ASSERT_EQ(recording.operations().size(), 1u);
    EXPECT_EQ(recording.operations()[0].kind, Kind::circle);
}

}  // namespace
