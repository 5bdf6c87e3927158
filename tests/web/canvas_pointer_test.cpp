#include "host/web/canvas_pointer.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

using host_core::PicturePoint;
using web::CanvasBox;

TEST(CanvasPointer, PositionsInTheCanvasBoxFallOnThePixelShownThere) {
    // The text screens' 640x400 picture stretched over an 800x600 box: 1.25 CSS pixels a
    // picture column, 1.5 a picture row.
    const CanvasBox box{800, 600, 640, 400};
    struct Case {
        double x;
        double y;
        std::optional<PicturePoint> expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0, 0, PicturePoint{0, 0}},
        {799.99, 599.99, PicturePoint{639, 399}},
        {400, 300, PicturePoint{320, 200}},
        {9.99, 11.99, PicturePoint{7, 7}},  // the last pixel of the first text cell (8x8 pixels on rows of 8)
        {10, 12, PicturePoint{8, 8}},       // the first of the next
        {-0.01, 10, std::nullopt},          // the bar left of the picture
        {800, 10, std::nullopt},            // right of it
        {10, 600, std::nullopt},            // below it
        {10, -1, std::nullopt},             // above it
        {nan, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(web::picturePointOnCanvas(box, c.x, c.y), c.expected);
    }
    EXPECT_EQ(web::picturePointOnCanvas(CanvasBox{800, 600, 0, 0}, 10, 10), std::nullopt) << "no picture yet";
    EXPECT_EQ(web::picturePointOnCanvas(CanvasBox{0, 0, 640, 480}, 0, 0), std::nullopt) << "a box of no size";
    EXPECT_EQ(web::picturePointOnCanvas(CanvasBox{320, 240, 640, 480}, 319.9, 239.9), (PicturePoint{639, 479}));
}

TEST(CanvasPointer, EverySecondQuickPressAtTheSamePlaceCompletesADoubleClick) {
    struct Press {
        double timeMs;
        double x;
        double y;
        bool completes;
    };
    const std::vector<Press> presses = {
        {1000, 50, 50, false},                                                // a run starts
        {1400, 52, 49, true},                                                 // its second press, close by
        {1600, 52, 49, false},                                                // the third starts a pair of its own
        {1700, 52, 49, true},  {3000, 50, 50, false}, {3501, 50, 50, false},  // too late: it starts a new run
        {3900, 82, 18, true},                          // 32 pixels off each way is still the same place
        {4000, 50, 50, false}, {4100, 83, 50, false},  // 33 pixels is another place: a new run
        {4200, 83, 50, true},
    };
    web::ClickRun run;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.timeMs);
        EXPECT_EQ(run.completesDoubleClick(press.timeMs, press.x, press.y), press.completes);
    }
}

struct WheelEvent {
    double timeMs;
    double deltaY;
    web::WheelUnit unit;
};

std::vector<int> turnsOf(const std::vector<WheelEvent>& events) {
    web::WheelTurns wheel;
    std::vector<int> turns;
    for (const WheelEvent& event : events) turns.push_back(wheel.turnsFor(event.timeMs, event.deltaY, event.unit));
    return turns;
}

TEST(CanvasPointer, AWheelNotchTurnsOnceWhateverUnitTheBrowserCountsIn) {
    using web::WheelUnit;
    // A mouse wheel of 100 pixels a notch, down three notches, then up one.
    EXPECT_EQ(turnsOf({{0, 100, WheelUnit::pixel},
                       {40, 100, WheelUnit::pixel},
                       {80, 100, WheelUnit::pixel},
                       {120, -100, WheelUnit::pixel}}),
              (std::vector<int>{1, 1, 1, -1}));
    // Three lines a notch.
    EXPECT_EQ(turnsOf({{0, 3, WheelUnit::line}, {40, 3, WheelUnit::line}, {80, -3, WheelUnit::line}}),
              (std::vector<int>{1, 1, -1}));
    // A wheel of 53 pixels a notch: the first notch turns at once, then two notches make a turn.
    EXPECT_EQ(turnsOf({{0, 53, WheelUnit::pixel},
                       {40, 53, WheelUnit::pixel},
                       {80, 53, WheelUnit::pixel},
                       {120, 53, WheelUnit::pixel}}),
              (std::vector<int>{1, 0, 1, 0}));
    // A page, and a huge delta, turn at most three times; the rest of the flood is dropped.
    EXPECT_EQ(turnsOf({{0, 1, WheelUnit::page},
                       {500, 100000, WheelUnit::pixel},
                       {540, 1e300, WheelUnit::pixel},
                       {580, 10, WheelUnit::pixel}}),
              (std::vector<int>{3, 3, 3, 0}));
    // Nothing turns without a delta.
    EXPECT_EQ(turnsOf({{0, 0, WheelUnit::pixel}, {10, std::numeric_limits<double>::quiet_NaN(), WheelUnit::pixel}}),
              (std::vector<int>{0, 0}));
}

TEST(CanvasPointer, ATrackpadsSmallDeltasAddUpToTurns) {
    using web::WheelUnit;
    std::vector<WheelEvent> stroke;
    for (int i = 0; i < 60; ++i) stroke.push_back({i * 16.0, 5, WheelUnit::pixel});  // 300 pixels in a second
    const std::vector<int> turns = turnsOf(stroke);
    EXPECT_EQ(turns.front(), 1) << "the movement turns at once";
    int total = 0;
    for (const int turn : turns) total += turn;
    EXPECT_EQ(total, 3);

    // A pause ends a movement: the next small delta turns at once again; so
    // does a change of direction.
    EXPECT_EQ(turnsOf({{0, 5, WheelUnit::pixel},
                       {100, 5, WheelUnit::pixel},
                       {351, 5, WheelUnit::pixel},
                       {360, -5, WheelUnit::pixel},
                       {370, -5, WheelUnit::pixel}}),
              (std::vector<int>{1, 0, 1, -1, 0}));
}

}  // namespace
