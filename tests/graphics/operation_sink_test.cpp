// The typed operations the graphics layer hands to a registered sink: in
// screen coordinates, with their points and text bytes, and only while a
// sink is registered.

#include "graphics/operation_sink.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphics/drawing_style.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "graphics/viewport.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using graphics::Operation;

// Registers itself when built and unregisters when destroyed, so operations are collected only
// while the object lives. Copying is deleted because a copy's destructor would unregister the
// original.
struct CollectingSink final : graphics::OperationSink {
    CollectingSink() { graphics::setOperationSink(this); }
    ~CollectingSink() override { graphics::setOperationSink(nullptr); }
    CollectingSink(const CollectingSink&) = delete;
    CollectingSink& operator=(const CollectingSink&) = delete;
    void take(const Operation& operation) override { taken.push_back(operation); }
    std::vector<Operation> taken;
};

// With the viewport at 10,20, every coordinate is moved by 10 and 20, so the point -5,7 becomes
// 5,27. Style and viewport calls send nothing, which leaves 7 operations: the start's Init and six
// drawings. Text keeps its NUL and 0xE1 bytes. The line end -7 becomes 3. The bar's corners stay
// in the order given, 8,7,6,5 becoming 18,27,16,25.
TEST(OperationSink, TakesEachOperationAsATypedValueOnTheScreen) {
    graphics_testing::GraphicsFixture fixture;
    CollectingSink sink;
    graphics::startGraphics(graphics::DriverRequest::detect);
    graphics::setViewport(10, 20, 300, 200, graphics::Clipping::on);
    graphics::setColour(4);
    const std::array<graphics::Point, 3> points{{{0, 0}, {-5, 7}, {0, 0}}};
    graphics::polyline(points);
    graphics::setTextJustify(graphics::HorizontalJustify::centre, graphics::VerticalJustify::top);
    graphics::drawText(1, 2, std::string_view("a\0\xE1", 3));
    graphics::circle(3, 4, -1);
    graphics::setFillStyle(graphics::FillPattern::solid, 9);
    graphics::line(5, 6, -7, 8);
    graphics::rectangle(1, 2, 3, 4);
    graphics::bar(8, 7, 6, 5);

    ASSERT_EQ(sink.taken.size(), 7u);
    EXPECT_EQ(sink.taken[0], (Operation{graphics::Init{}}));
    EXPECT_EQ(sink.taken[1], (Operation{graphics::Poly{4, {{10, 20}, {5, 27}, {10, 20}}}}));
    EXPECT_EQ(
        sink.taken[2],
        (Operation{graphics::Text{11, 22, 1, graphics::HorizontalJustify::centre, 4, std::string("a\0\xE1", 3)}}));
    EXPECT_EQ(sink.taken[3], (Operation{graphics::Circle{13, 24, -1, 4}}));  // described although it paints nothing
    EXPECT_EQ(sink.taken[4], (Operation{graphics::Line{15, 26, 3, 28, 4}}));
    EXPECT_EQ(sink.taken[5], (Operation{graphics::Rect{11, 22, 13, 24, 4}}));
    EXPECT_EQ(sink.taken[6], (Operation{graphics::Bar{18, 27, 16, 25, 9}}));  // in the fill colour
}

// The program's resetGraphics and re-registration keep the sink, so the start's Init and the line
// arrive as 2 operations. After the sink is set to null, the bar adds nothing.
TEST(OperationSink, StaysThroughTheProgramsResetAndHearsNothingOnceRemoved) {
    graphics_testing::GraphicsFixture fixture;
    CollectingSink sink;
    graphics::resetGraphics();
    graphics::registerGraphicsDriver();
    graphics::startGraphics(graphics::DriverRequest::detect);
    graphics::line(1, 2, 3, 4);
    EXPECT_EQ(sink.taken.size(), 2u);
    graphics::setOperationSink(nullptr);
    graphics::bar(0, 0, 5, 5);
    EXPECT_EQ(sink.taken.size(), 2u);
}

}  // namespace
