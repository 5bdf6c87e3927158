// The palette PNG holds exactly the picture the display shows: decoded, it
// gives the pixels of the rendered display, on text screens of every
// attribute (both blink phases, the monochrome display) and on graphics
// screens with a changed palette.

#include <gtest/gtest.h>

#include "graphics/drawing_style.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "host/pictures/palette_png.h"
#include "platform/display_render.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "tests/graphics/graphics_fixture.h"
#include "tests/support/png_pixels.h"

namespace {

std::vector<std::uint32_t> renderedDisplay(platform::BlinkPhase phase) {
    const platform::DisplaySize size = platform::displaySize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width * size.height));
    platform::renderDisplay(pixels, phase);
    return pixels;
}

void expectPngShowsDisplay(platform::BlinkPhase phase, int bitsPerPixel = 4) {
    const std::vector<std::uint8_t> png = pictures::encodePalettePng(pictures::pictureOfDisplay(phase));
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png[24], bitsPerPixel) << "bits per pixel";
    EXPECT_EQ(png[25], 3) << "colour type: palette";
    const std::optional<testing_support::RgbPicture> decoded = testing_support::decodePngBytes(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, platform::displaySize().width);
    EXPECT_EQ(decoded->height, platform::displaySize().height);
    EXPECT_TRUE(decoded->pixels == renderedDisplay(phase)) << "the decoded PNG differs from the display";
}

// Every character with every attribute somewhere on the screen, and the cursor.
void fillTextScreen() {
    for (int row = 0; row < platform::textRows; ++row)
        for (int column = 0; column < platform::textColumns; ++column) {
            const int i = row * platform::textColumns + column;
            platform::writeCell({column, row}, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7)});
        }
    platform::setCursorPosition({5, 3});
    platform::setCursorShape(platform::CursorShape::underline);
}

TEST(PalettePng, TextScreensDecodeToTheirPixels) {
    for (const bool mono : {false, true}) {
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::string(mono ? "monochrome" : "colour") + (on ? ", blink on" : ", blink off"));
            platform::MachineConfig config;
            config.monoDisplay = mono;
            testing_support::MachineFixture machine(config);
            fillTextScreen();
            expectPngShowsDisplay({on, on});
        }
    }
}

TEST(PalettePng, GraphicsScreensDecodeToTheirPixelsThroughThePalette) {
    graphics_testing::GraphicsFixture fixture;
    graphics::startGraphics(graphics::DriverRequest::vga);
    graphics::setBackgroundColour(2);  // pixel value 0 shows green
    for (int colour = 0; colour < 16; ++colour) {
        graphics::setColour(colour);
        graphics::line(colour * 40, 0, colour * 40 + 39, 479);
        graphics::circle(320, 240, 10 + colour * 12);
    }
    graphics::setTextStyle(graphics::Font::bitmap8x8, graphics::TextDirection::horizontal, 3);
    graphics::drawText(7, 400, "Odd 7");
    platform::setPaletteEntry(5, 9);
    expectPngShowsDisplay({});
}

// A picture of two colours, as every formula is, takes a bit a pixel; lines
// in every direction put the ink at every place in the groups of eight.
TEST(PalettePng, TwoColourGraphicsScreensTakeOneBitAPixel) {
    graphics_testing::GraphicsFixture fixture;
    graphics::startGraphics(graphics::DriverRequest::vga);
    graphics::setColour(11);
    for (int x = 0; x < 640; x += 37) graphics::line(x, 0, 639 - x, 479);
    graphics::circle(320, 240, 200);
    expectPngShowsDisplay({}, 1);
}

// Pictures of other widths and values: the rows' last, partly filled byte,
// a picture of one colour, two colours neither of them value 0; a third
// value among seven others of a group of eight, or in a row's last pixels,
// takes the picture back to four bits.
TEST(PalettePng, PicturesOfAnyWidthDecodeToTheirPixels) {
    struct Case {
        int width;
        std::vector<std::uint8_t> pixels;  // two rows
        int bitsPerPixel;
    };
    const std::vector<Case> cases{
        {11, {0, 9, 9, 0, 0, 0, 0, 9, 9, 0, 9, /**/ 9, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9}, 1},
        {3, {4, 4, 4, 4, 4, 4}, 1},
        {9, {7, 14, 14, 7, 14, 7, 7, 7, 14, /**/ 14, 14, 14, 14, 14, 14, 14, 14, 7}, 1},
        {8, {0, 9, 9, 0, 0, 0, 0, 9, /**/ 0, 9, 9, 0, 3, 0, 0, 9}, 4},
        {10, {0, 9, 9, 0, 0, 0, 0, 9, 0, 9, /**/ 0, 9, 9, 0, 0, 0, 0, 9, 9, 2}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        pictures::IndexedPicture picture;
        picture.width = c.width;
        picture.height = 2;
        picture.pixels = c.pixels;
        picture.palette = platform::standardPalette;
        const std::vector<std::uint8_t> png = pictures::encodePalettePng(picture);
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png[24], c.bitsPerPixel) << "bits per pixel";
        const std::optional<testing_support::RgbPicture> decoded = testing_support::decodePngBytes(png);
        ASSERT_TRUE(decoded);
        std::vector<std::uint32_t> expected;
        for (const std::uint8_t value : c.pixels) expected.push_back(platform::standardPalette[value]);
        EXPECT_EQ(decoded->pixels, expected);
    }
}

TEST(PalettePng, PicturesThatCannotBeEncodedGiveNoBytes) {
    pictures::IndexedPicture picture;
    EXPECT_TRUE(pictures::encodePalettePng(picture).empty());
    picture.width = 3;
    picture.height = 2;
    const std::vector<std::uint8_t> tooFew{1, 2, 3};  // fewer pixels than the size says
    picture.pixels = tooFew;
    EXPECT_TRUE(pictures::encodePalettePng(picture).empty());
    const std::vector<std::uint8_t> oddWidth{1, 2, 3, 4, 5, 15};  // an odd width fits too
    picture.pixels = oddWidth;
    picture.palette = platform::standardPalette;
    const std::optional<testing_support::RgbPicture> decoded =
        testing_support::decodePngBytes(pictures::encodePalettePng(picture));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels,
              (std::vector<std::uint32_t>{0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xFFFFFF}));
}

}  // namespace
