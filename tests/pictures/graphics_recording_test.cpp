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
    recording.record("line 1 2 30 4 15");
    recording.record("not an operation");
    recording.record("bar 1 2 3 4 5");
    EXPECT_EQ(recording.operations().size(), 2u);
    recording.record("init");
    EXPECT_TRUE(recording.operations().empty());
    recording.record("circle 5 6 7 8");
    ASSERT_EQ(recording.operations().size(), 1u);
    EXPECT_EQ(recording.operations()[0].kind, Kind::circle);
}

// A bar paints its whole box: what lies wholly beneath it is forgotten, what
// reaches past any of its edges stays.
TEST(GraphicsRecording, ForgetsWhatABarCoversWholly) {
    pictures::GraphicsRecording recording;
    const char* beneath[] = {
        "bar 12 34 43 75 5",          // the same box
        "line 12 34 43 75 15",        // corner to corner
        "rect 20 40 30 50 1",
        "circle 27 50 5 14",
        "poly 15 2 20 40 30 40",      // its corners reach two units past its points
        "text 28 49 1 c 0 \"  H \"",  // columns 12 to 43
        "text 28 60 1 c 0 \" He  \"", // 8 to 47 with its spaces; the letters 16 to 31
        "text 20 68 1 l 0 \"1\"",     // rows 68 to 74
    };
    const char* pastAnEdge[] = {
        "line 11 40 20 40 15",       // one pixel left of the box
        "rect 20 40 44 50 1",        // one right
        "circle 27 50 17 14",        // its top at row 33
        "poly 15 2 13 40 30 40",     // a corner one unit left of it
        "text 36 40 1 l 0 \"He\"",    // the e's right edge at column 50
        "text 20 70 1 l 0 \"1\"",     // down to row 76
    };
    for (const char* line : beneath) recording.record(line);
    for (const char* line : pastAnEdge) recording.record(line);
    recording.record("bar 12 34 43 75 7");
    ASSERT_EQ(recording.operations().size(), std::size(pastAnEdge) + 1);
    EXPECT_EQ(recording.operations()[0].kind, Kind::line);
    EXPECT_EQ(recording.operations().back().kind, Kind::bar);
    EXPECT_EQ(recording.operations().back().colour, 7);
}

// The same operation again paints the same pixels last: the earlier one goes.
TEST(GraphicsRecording, AnOperationDoneAgainIsKeptOnceAtItsLastPlace) {
    pictures::GraphicsRecording recording;
    for (const char* line : {"text 20 70 1 l 0 \"103\"", "line 0 0 100 0 15", "text 20 70 1 l 0 \"103\"",
                             "text 20 70 1 l 1 \"103\""}) {
        recording.record(line);
    }
    ASSERT_EQ(recording.operations().size(), 3u);
    EXPECT_EQ(recording.operations()[0].kind, Kind::line);
    EXPECT_EQ(recording.operations()[1].colour, 0);
    EXPECT_EQ(recording.operations()[2].colour, 1);
}

}  // namespace
