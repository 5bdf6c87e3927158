// What the recording keeps of the operations it takes: a new screen at each
// init, and nothing that no longer shows.

#include <gtest/gtest.h>

#include <vector>

#include "host/pictures/graphics_recording.h"

namespace {

using namespace graphics;
constexpr HorizontalJustify left = HorizontalJustify::left;
constexpr HorizontalJustify centre = HorizontalJustify::centre;

TEST(GraphicsRecording, EachInitStartsANewScreen) {
    pictures::GraphicsRecording recording;
    recording.take(Init{});
    recording.take(Line{1, 2, 30, 4, 15});
    recording.take(Bar{1, 2, 3, 4, 5});
    EXPECT_EQ(recording.operations().size(), 2u);
    recording.take(Init{});
    EXPECT_TRUE(recording.operations().empty());
    recording.take(Circle{5, 6, 7, 8});
    ASSERT_EQ(recording.operations().size(), 1u);
    EXPECT_EQ(recording.operations()[0], (Operation{Circle{5, 6, 7, 8}}));
}

// A bar paints its whole box: what lies wholly beneath it is forgotten, what
// reaches past any of its edges stays.
TEST(GraphicsRecording, ForgetsWhatABarCoversWholly) {
    pictures::GraphicsRecording recording;
    const Operation beneath[] = {
        Bar{12, 34, 43, 75, 5},    // the same box
        Line{12, 34, 43, 75, 15},  // corner to corner
        Rect{20, 40, 30, 50, 1},
        Circle{27, 50, 5, 14},
        Poly{15, {{20, 40}, {30, 40}}},       // its corners reach two units past its points
        Text{28, 49, 1, centre, 0, "  H "},   // columns 12 to 43
        Text{28, 60, 1, centre, 0, " He  "},  // 8 to 47 with its spaces; the letters 16 to 31
        Text{20, 68, 1, left, 0, "1"},        // rows 68 to 74
    };
    const Operation pastAnEdge[] = {
        Line{11, 40, 20, 40, 15},        // one pixel left of the box
        Rect{20, 40, 44, 50, 1},         // one right
        Circle{27, 50, 17, 14},          // its top at row 33
        Poly{15, {{13, 40}, {30, 40}}},  // a corner one unit left of it
        Text{36, 40, 1, left, 0, "He"},  // the e's right edge at column 50
        Text{20, 70, 1, left, 0, "1"},   // down to row 76
    };
    for (const Operation& operation : beneath) recording.take(operation);
    for (const Operation& operation : pastAnEdge) recording.take(operation);
    recording.take(Bar{12, 34, 43, 75, 7});
    ASSERT_EQ(recording.operations().size(), std::size(pastAnEdge) + 1);
    for (std::size_t i = 0; i < std::size(pastAnEdge); ++i) EXPECT_EQ(recording.operations()[i], pastAnEdge[i]);
    EXPECT_EQ(recording.operations().back(), (Operation{Bar{12, 34, 43, 75, 7}}));
}

// The same operation again paints the same pixels last: the earlier one goes.
TEST(GraphicsRecording, AnOperationDoneAgainIsKeptOnceAtItsLastPlace) {
    pictures::GraphicsRecording recording;
    const Operation done[] = {Text{20, 70, 1, left, 0, "103"}, Line{0, 0, 100, 0, 15}, Text{20, 70, 1, left, 0, "103"},
                              Text{20, 70, 1, left, 1, "103"}};
    for (const Operation& operation : done) recording.take(operation);
    EXPECT_EQ(recording.operations(), (std::vector<Operation>{done[1], done[2], done[3]}));
}

}  // namespace
