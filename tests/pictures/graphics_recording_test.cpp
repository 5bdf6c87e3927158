// What the recording keeps of the operations it takes: a new screen at each
// init, and nothing that no longer shows.

#include <gtest/gtest.h>

#include "host/pictures/graphics_recording.h"
#include "tests/support/graphics_operations.h"

namespace {

namespace op = testing_support::operations;
using Kind = graphics::Operation::Kind;

TEST(GraphicsRecording, EachInitStartsANewScreen) {
    pictures::GraphicsRecording recording;
    recording.take(op::init());
    recording.take(op::line(1, 2, 30, 4, 15));
    recording.take(op::bar(1, 2, 3, 4, 5));
    EXPECT_EQ(recording.operations().size(), 2u);
    recording.take(op::init());
    EXPECT_TRUE(recording.operations().empty());
    recording.take(op::circle(5, 6, 7, 8));
    ASSERT_EQ(recording.operations().size(), 1u);
    EXPECT_EQ(recording.operations()[0], op::circle(5, 6, 7, 8));
}

// A bar paints its whole box: what lies wholly beneath it is forgotten, what
// reaches past any of its edges stays.
TEST(GraphicsRecording, ForgetsWhatABarCoversWholly) {
    pictures::GraphicsRecording recording;
    const graphics::Operation beneath[] = {
        op::bar(12, 34, 43, 75, 5),    // the same box
        op::line(12, 34, 43, 75, 15),  // corner to corner
        op::rect(20, 40, 30, 50, 1),
        op::circle(27, 50, 5, 14),
        op::poly(15, {{20, 40}, {30, 40}}),      // its corners reach two units past its points
        op::centredText(28, 49, 1, 0, "  H "),   // columns 12 to 43
        op::centredText(28, 60, 1, 0, " He  "),  // 8 to 47 with its spaces; the letters 16 to 31
        op::leftText(20, 68, 1, 0, "1"),         // rows 68 to 74
    };
    const graphics::Operation pastAnEdge[] = {
        op::line(11, 40, 20, 40, 15),        // one pixel left of the box
        op::rect(20, 40, 44, 50, 1),         // one right
        op::circle(27, 50, 17, 14),          // its top at row 33
        op::poly(15, {{13, 40}, {30, 40}}),  // a corner one unit left of it
        op::leftText(36, 40, 1, 0, "He"),    // the e's right edge at column 50
        op::leftText(20, 70, 1, 0, "1"),     // down to row 76
    };
    for (const graphics::Operation& operation : beneath) recording.take(operation);
    for (const graphics::Operation& operation : pastAnEdge) recording.take(operation);
    recording.take(op::bar(12, 34, 43, 75, 7));
    ASSERT_EQ(recording.operations().size(), std::size(pastAnEdge) + 1);
    for (std::size_t i = 0; i < std::size(pastAnEdge); ++i) EXPECT_EQ(recording.operations()[i], pastAnEdge[i]);
    EXPECT_EQ(recording.operations().back(), op::bar(12, 34, 43, 75, 7));
}

// The same operation again paints the same pixels last: the earlier one goes.
TEST(GraphicsRecording, AnOperationDoneAgainIsKeptOnceAtItsLastPlace) {
    pictures::GraphicsRecording recording;
    for (const graphics::Operation& operation :
         {op::leftText(20, 70, 1, 0, "103"), op::line(0, 0, 100, 0, 15), op::leftText(20, 70, 1, 0, "103"),
          op::leftText(20, 70, 1, 1, "103")}) {
        recording.take(operation);
    }
    ASSERT_EQ(recording.operations().size(), 3u);
    EXPECT_EQ(recording.operations()[0].kind, Kind::line);
    EXPECT_EQ(recording.operations()[1].colour, 0);
    EXPECT_EQ(recording.operations()[2].colour, 1);
}

}  // namespace
