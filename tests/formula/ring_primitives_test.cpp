/*
 * Checks the four ring-drawing primitives and drawFormula through the trace the test host records
 * for graphics calls. The fixture turns tracing on, resets, registers and starts the VGA driver,
 * then clears the trace so only the test's own calls remain; traceOf clears it again before each
 * call. An outline appears as one poly line whose point list repeats the anchor at the end,
 * followed by a circle line only when a circle is asked for. Pixel checks read back the palette
 * entry of screen pixels to confirm the drawing reaches the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/draw_formula.h"
#include "formula/ring_primitives.h"
#include "graphics/graphics_driver.h"
#include "graphics/graphics_system.h"
#include "platform/graphics_screen.h"
#include "tests/support/test_host.h"

namespace {

using RingPrimitive = void (*)(std::int16_t, std::int16_t, std::int16_t, std::int16_t);

class RingPrimitives : public ::testing::Test {
protected:
    RingPrimitives() {
        // Tracing is switched on before startup so that startup is traced too; those lines are
        // cleared at the end of the constructor.
        machine.host.recordTrace();
        graphics::resetGraphics();
        graphics::registerGraphicsDriver();
        graphics::startGraphics(graphics::DriverRequest::vga);
        machine.host.trace.clear();
    }
    // The trace lines one primitive call writes.
    std::vector<std::string> traceOf(RingPrimitive primitive, int x, int y, int size, int circle) {
        machine.host.trace.clear();
        // The primitives take 16-bit arguments, so the int test values are narrowed here.
        primitive(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(size),
                  static_cast<std::int16_t>(circle));
        return machine.host.trace;
    }
    // This member is constructed before the constructor body runs, so the host it provides already
    // exists when tracing is switched on.
    testing_support::MachineFixture machine;
};

TEST_F(RingPrimitives, EveryShapeAndSizeDrawsItsClosedOutlineAndCircle) {
    struct Case {
        const char* name;
        RingPrimitive primitive;
        int size;
        const char* poly;
        const char* circle;
    };
    // Anchor (200, 300) added to the offsets of each outline.
    const Case cases[] = {
        {"hexagon 1", formula::drawHexagon, 1, "poly 15 7 200 300 200 260 235 240 270 260 270 300 235 320 200 300",
         "circle 235 280 20 15"},
        {"hexagon 2", formula::drawHexagon, 2, "poly 15 7 200 300 200 230 260 195 320 230 320 300 260 335 200 300",
         "circle 260 265 40 15"},
        {"hexagon 3", formula::drawHexagon, 3, "poly 15 7 200 300 200 200 285 153 370 200 370 300 285 347 200 300",
         "circle 285 250 70 15"},
        {"flat hexagon 1", formula::drawFlatHexagon, 1,
         "poly 15 7 200 300 220 265 260 265 280 300 260 335 220 335 200 300", "circle 240 300 20 15"},
        {"flat hexagon 2", formula::drawFlatHexagon, 2,
         "poly 15 7 200 300 235 240 305 240 340 300 305 360 235 360 200 300", "circle 270 300 40 15"},
        {"flat hexagon 3", formula::drawFlatHexagon, 3,
         "poly 15 7 200 300 247 215 347 215 394 300 347 385 247 385 200 300", "circle 297 300 60 15"},
        {"pentagon 1", formula::drawPentagon, 1, "poly 15 6 200 300 200 260 235 240 270 260 270 300 200 300",
         "circle 235 280 20 15"},
        {"pentagon 2", formula::drawPentagon, 2, "poly 15 6 200 300 200 230 260 195 320 230 320 300 200 300",
         "circle 260 265 40 15"},
        {"pentagon 3", formula::drawPentagon, 3, "poly 15 6 200 300 200 200 285 153 370 200 370 300 200 300",
         "circle 285 250 70 15"},
        {"inverted pentagon 1", formula::drawInvertedPentagon, 1,
         "poly 15 6 200 300 200 260 270 260 270 300 235 320 200 300", "circle 235 280 20 15"},
        {"inverted pentagon 2", formula::drawInvertedPentagon, 2,
         "poly 15 6 200 300 200 230 320 230 320 300 260 335 200 300", "circle 260 265 40 15"},
        {"inverted pentagon 3", formula::drawInvertedPentagon, 3,
         "poly 15 6 200 300 200 200 370 200 370 300 285 347 200 300", "circle 285 250 70 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With circle 0 only the poly line appears; with 1 the circle follows it.
        EXPECT_EQ(traceOf(c.primitive, 200, 300, c.size, 0), (std::vector<std::string>{c.poly}));
        EXPECT_EQ(traceOf(c.primitive, 200, 300, c.size, 1), (std::vector<std::string>{c.poly, c.circle}));
    }
}

TEST_F(RingPrimitives, OtherSizesDrawNothing) {
    for (const RingPrimitive primitive :
         {formula::drawHexagon, formula::drawFlatHexagon, formula::drawPentagon, formula::drawInvertedPentagon}) {
        for (const int size : {0, 4, -1, 100}) {
            // Sizes outside 1 to 3 leave the trace empty even when a circle is requested.
            EXPECT_TRUE(traceOf(primitive, 200, 300, size, 1).empty()) << size;
        }
    }
}

TEST_F(RingPrimitives, TheOutlineIsDrawnInThePixelsToo) {
    // The formula screen is prepared first, so the untouched centre pixel reads the background's
    // entry.
    formula::prepareFormulaScreen();
    formula::drawHexagon(100, 200, 1, 1);
    const auto shown = [](int x, int y) { return platform::paletteEntry(platform::pixel(x, y)); };
    EXPECT_EQ(shown(100, 200), 15);  // the anchor vertex
    EXPECT_EQ(shown(100, 180), 15);  // on the left side
    // The circle's centre is the anchor plus (35, −20), here 135,180, and its top is 20 pixels
    // higher.
    EXPECT_EQ(shown(135, 160), 15);  // the circle's top
    EXPECT_EQ(shown(135, 180), 2);   // the centre stays green
}

TEST(FormulaScreen, DrawingPutsStepsInOrderAndTheTitleLastAtMagnificationTwo) {
    // A plain TEST has no fixture, so the fixture's setup is repeated here, followed by preparing
    // the formula screen.
    testing_support::MachineFixture machine;
    machine.host.recordTrace();
    graphics::resetGraphics();
    graphics::registerGraphicsDriver();
    graphics::startGraphics(graphics::DriverRequest::vga);
    formula::prepareFormulaScreen();
    machine.host.trace.clear();
    const formula::Ring rings[] = {{formula::RingShape::hexagon, {100, 200}, 1, false}};
    const formula::Line lines[] = {{{1, 2}, {3, 4}}};
    const formula::Label labels[] = {{"C", {10, 20}, 2}, {" O ", {30, 40}, 3}};
    const formula::FormulaDrawing drawing{"TITLE", {0, 460}, rings, lines, labels};
    formula::drawFormula(drawing);
    // Steps are drawn in a fixed order: rings, then lines, then labels in list order, with spaces
    // kept inside the quoted text, and the title last at magnification 2 whatever the labels'
    // sizes.
    const std::vector<std::string> expected{
        "poly 15 7 100 200 100 160 135 140 170 160 170 200 135 220 100 200",
        "line 1 2 3 4 15",
        "text 10 20 2 l 15 \"C\"",
        "text 30 40 3 l 15 \" O \"",
        "text 0 460 2 l 15 \"TITLE\"",
    };
    EXPECT_EQ(machine.host.trace, expected);
    // A corner pixel that nothing drew on still shows entry 2, the background left by
    // prepareFormulaScreen.
    EXPECT_EQ(platform::paletteEntry(platform::pixel(639, 0)), 2);  // the background is green
}

}  // namespace
