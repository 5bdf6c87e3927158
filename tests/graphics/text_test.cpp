// Text on the graphics screen: the 8x8 glyphs of the PC character set,
// magnified, justified and transparent.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "graphics/drawing_style.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "graphics/viewport.h"
#include "platform/standard_glyphs.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

using graphics::GraphicsError;
using graphics_testing::countPixels;
using graphics_testing::countScreenPixels;

class TextTest : public ::testing::Test {
protected:
    TextTest() {
        fixture.machine.host.recordTrace();
        graphics::startGraphics(graphics::DriverRequest::detect);
        fixture.machine.host.trace.clear();
    }
    void setMagnification(int m) {
        graphics::setTextStyle(graphics::Font::bitmap8x8, graphics::TextDirection::horizontal, m);
    }
    // Whether the screen at (left, top) shows the text's glyphs magnified m
    // times in `ink`, with `paper` wherever a glyph has no pixel.
    static void expectGlyphs(int left, int top, int m, std::string_view text, std::uint8_t ink, std::uint8_t paper) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto code = static_cast<std::uint8_t>(text[i]);
            for (int y = 0; y < 8 * m; ++y)
                for (int x = 0; x < 8 * m; ++x) {
                    const std::uint8_t bits = platform::standardGlyphs8[code * 8u + static_cast<unsigned>(y / m)];
                    const bool set = (bits & (0x80u >> (x / m))) != 0;
                    const int screenX = left + static_cast<int>(i) * 8 * m + x;
                    ASSERT_EQ(platform::pixel(screenX, top + y), set ? ink : paper)
                        << "character " << i << " at " << screenX << "," << top + y;
                }
        }
    }
    graphics_testing::GraphicsFixture fixture;
};

TEST_F(TextTest, GlyphsArePaintedMagnifiedAndTransparently) {
    const std::string text = "Hg\xE1 7";  // 0xE1 is the sharp s of the PC character set
    for (const int m : {1, 2, 3}) {
        SCOPED_TRACE(m);
        graphics::clearScreen();
        graphics::setFillStyle(graphics::FillPattern::solid, 5);
        graphics::bar(0, 0, 300, 100);
        graphics::setColour(15);
        setMagnification(m);
        graphics::drawText(20, 30, text);
        expectGlyphs(20, 30, m, text, 15, 5);
        EXPECT_EQ(graphics::textWidth(text), 5 * 8 * m);
        EXPECT_EQ(graphics::textHeight("H"), 8 * m);
    }
    EXPECT_EQ(fixture.machine.host.trace.back(), "text 20 30 3 l 15 \"Hg\\xE1 7\"");
}

TEST_F(TextTest, ASpacePaintsNothing) {
    graphics::drawText(0, 0, "    ");
    EXPECT_EQ(countScreenPixels(0), 640 * 480);
}

TEST_F(TextTest, CentredTextStartsHalfItsWidthLeftOfX) {
    graphics::setTextJustify(graphics::HorizontalJustify::centre, graphics::VerticalJustify::top);
    graphics::setViewport(1, 13, 638, 466, graphics::Clipping::on);
    graphics::drawText(100, 40, "104");  // 24 pixels wide: from x 88 in the viewport
    expectGlyphs(1 + 88, 13 + 40, 1, "104", 15, 0);
    EXPECT_EQ(fixture.machine.host.trace.back(), "text 101 53 1 c 15 \"104\"");
    // Clipped at the viewport's edge: text centred on 4 loses what lies left of it.
    graphics::clearScreen();
    graphics::drawText(4, 0, "MM");  // from x -4
    EXPECT_EQ(countPixels(0, 0, 0, 479, 15), 0);
    EXPECT_GT(countPixels(1, 13, 12, 20, 15), 0);
}

TEST_F(TextTest, AMagnificationOutsideOneToTenIsRefused) {
    setMagnification(2);
    for (const int m : {0, -1, 11}) {
        setMagnification(m);
        EXPECT_EQ(graphics::graphicsError(), GraphicsError::invalidFontSize) << m;
        EXPECT_EQ(graphics::textMagnification(), 2);
    }
    setMagnification(10);
    EXPECT_EQ(graphics::graphicsError(), GraphicsError::none);
    EXPECT_EQ(graphics::textHeight("x"), 80);
}

}  // namespace
