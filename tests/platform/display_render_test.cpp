#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/display_render.h"
#include "platform/graphics_screen.h"
#include "platform/text_console.h"
#include "tests/support/standard_colours.h"
#include "tests/support/test_host.h"

using namespace platform;

namespace {

std::vector<std::uint32_t> render(BlinkPhase phase = {}) {
    const DisplaySize size = displaySize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width * size.height));
    renderDisplay(pixels, phase);
    return pixels;
}

std::uint32_t at(const std::vector<std::uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<std::size_t>(y * displaySize().width + x)];
}

std::string hexColour(std::uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    return text;
}

// The colours used in one character cell of the rendered text screen.
std::vector<std::uint32_t> coloursOfCell(const std::vector<std::uint32_t>& pixels, int column, int row) {
    std::vector<std::uint32_t> colours;
    const int height = glyphsInForce().height;
    for (int y = row * height; y < (row + 1) * height; ++y)
        for (int x = column * 8; x < column * 8 + 8; ++x)
            if (std::find(colours.begin(), colours.end(), at(pixels, x, y)) == colours.end())
                colours.push_back(at(pixels, x, y));
    std::sort(colours.begin(), colours.end());
    return colours;
}

TEST(DisplayRender, SizeFollowsModeAndGlyphHeight) {
    struct Case {
        Adapter adapter;
        int width, height;
    };
    for (const Case c : {Case{Adapter::vga, 640, 400}, Case{Adapter::ega, 640, 350}, Case{Adapter::cga, 640, 200}}) {
        testing_support::TestHost host;
        startMachine({c.adapter, false}, host);
        EXPECT_EQ(displaySize().width, c.width);
        EXPECT_EQ(displaySize().height, c.height);
        enterGraphics();
        EXPECT_EQ(displaySize().width, 640);
        EXPECT_EQ(displaySize().height, 480);
    }
}

TEST(DisplayRender, TextCellsShowGlyphInForegroundOverBackground) {
    testing_support::MachineFixture machine;
    setCursorShape(CursorShape::hidden);
    writeCell({2, 1}, {'A', 0x4E});
    writeCell({3, 1}, {0xDB, 0x1F});  // full block: foreground only
    const auto pixels = render();
    EXPECT_EQ(coloursOfCell(pixels, 2, 1), (std::vector<std::uint32_t>{0xAA0000, 0xFFFF55}));
    EXPECT_EQ(coloursOfCell(pixels, 3, 1), (std::vector<std::uint32_t>{0xFFFFFF}));
    EXPECT_EQ(coloursOfCell(pixels, 0, 0), (std::vector<std::uint32_t>{0x000000}));
}

TEST(DisplayRender, BlinkingCharactersVanishInTheOffPhase) {
    testing_support::MachineFixture machine;
    setCursorShape(CursorShape::hidden);
    writeCell({0, 0}, {0xDB, 0xCE});  // blinking yellow on red
    EXPECT_EQ(coloursOfCell(render({true, true}), 0, 0), (std::vector<std::uint32_t>{0xFFFF55}));
    EXPECT_EQ(coloursOfCell(render({true, false}), 0, 0), (std::vector<std::uint32_t>{0xAA0000}));
}

TEST(DisplayRender, UnderlineCursorIsDrawnOnlyWhenShownAndInPhase) {
    testing_support::MachineFixture machine;
    setCursorPosition({5, 5});
    EXPECT_EQ(at(render({true, true}), 5 * 8, 5 * 16 + 13), 0xAAAAAA);
    EXPECT_EQ(at(render({false, true}), 5 * 8, 5 * 16 + 13), 0x000000);
    setCursorShape(CursorShape::hidden);
    EXPECT_EQ(at(render({true, true}), 5 * 8, 5 * 16 + 13), 0x000000);
}

TEST(DisplayRender, MonochromeAttributesAreNormalBrightReverseOrInvisible) {
    testing_support::TestHost host;
    startMachine({Adapter::vga, true}, host);
    setCursorShape(CursorShape::hidden);
    writeCell({0, 0}, {0xDB, 0x07});
    writeCell({1, 0}, {0xDB, 0x0F});
    writeCell({2, 0}, {' ', 0x70});
    writeCell({3, 0}, {0xDB, 0x00});
    writeCell({4, 0}, {0xDB, 0x30});  // a colour attribute: shown as normal
    const auto pixels = render();
    EXPECT_EQ(coloursOfCell(pixels, 0, 0), (std::vector<std::uint32_t>{0xAAAAAA}));
    EXPECT_EQ(coloursOfCell(pixels, 1, 0), (std::vector<std::uint32_t>{0xFFFFFF}));
    EXPECT_EQ(coloursOfCell(pixels, 2, 0), (std::vector<std::uint32_t>{0xAAAAAA}));
    EXPECT_EQ(coloursOfCell(pixels, 3, 0), (std::vector<std::uint32_t>{0x000000}));
    EXPECT_EQ(coloursOfCell(pixels, 4, 0), (std::vector<std::uint32_t>{0xAAAAAA}));
}

// The monochrome display's underline attribute lights the cell's bottom scan
// line, in normal or bright intensity, and no other line of a blank cell.
TEST(DisplayRender, MonochromeUnderlineIsTheCellsBottomScanLine) {
    testing_support::TestHost host;
    startMachine({Adapter::vga, true}, host);
    setCursorShape(CursorShape::hidden);
    writeCell({6, 2}, {' ', 0x01});
    writeCell({7, 2}, {' ', 0x09});
    const auto pixels = render();
    const int height = glyphsInForce().height;
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(hexColour(at(pixels, 6 * 8 + x, 3 * height - 1)), "AAAAAA") << "normal, x " << x;
        EXPECT_EQ(hexColour(at(pixels, 7 * 8 + x, 3 * height - 1)), "FFFFFF") << "bright, x " << x;
        for (int y = 2 * height; y < 3 * height - 1; ++y) {
            EXPECT_EQ(hexColour(at(pixels, 6 * 8 + x, y)), "000000") << "x " << x << ", y " << y;
            EXPECT_EQ(hexColour(at(pixels, 7 * 8 + x, y)), "000000") << "x " << x << ", y " << y;
        }
    }
}

TEST(DisplayRender, GraphicsPixelsUseTheStandardPalette) {
    testing_support::MachineFixture machine;
    enterGraphics();
    putPixel(639, 479, 14);
    putPixel(0, 0, 2);
    const auto pixels = render();
    EXPECT_EQ(at(pixels, 639, 479), 0xFFFF55);
    EXPECT_EQ(at(pixels, 0, 0), 0x00AA00);
    EXPECT_EQ(at(pixels, 1, 0), 0x000000);
}

// Each colour number, as a graphics pixel and as the foreground and (0 to 7)
// background of a text cell, shows its standard colour.
TEST(DisplayRender, EachColourNumberShowsItsStandardColour) {
    testing_support::MachineFixture machine;
    setCursorShape(CursorShape::hidden);
    for (int colour = 0; colour < 16; ++colour) {
        writeCell({colour, 0}, {0xDB, static_cast<std::uint8_t>(colour)});  // full block: foreground only
        writeCell({colour, 1}, {' ', static_cast<std::uint8_t>((colour & 7) << 4)});
    }
    const auto text = render();
    enterGraphics();
    for (int colour = 0; colour < 16; ++colour) putPixel(colour, 0, static_cast<std::uint8_t>(colour));
    const auto graphics = render();
    for (int colour = 0; colour < 16; ++colour) {
        const std::uint32_t expected = testing_support::standardColours[static_cast<std::size_t>(colour)];
        EXPECT_EQ(hexColour(at(graphics, colour, 0)), hexColour(expected)) << "graphics colour " << colour;
        EXPECT_EQ(hexColour(at(text, colour * 8 + 4, 8)), hexColour(expected)) << "text foreground " << colour;
        if (colour < 8) {
            EXPECT_EQ(hexColour(at(text, colour * 8 + 4, 16 + 8)), hexColour(expected)) << "text background " << colour;
        }
    }
}

TEST(DisplayRender, GraphicsPixelsShowThroughThePalette) {
    testing_support::MachineFixture machine;
    enterGraphics();
    putPixel(5, 5, 14);
    setPaletteEntry(0, 2);  // the background turns green at once
    auto pixels = render();
    EXPECT_EQ(at(pixels, 0, 0), 0x00AA00);
    EXPECT_EQ(at(pixels, 5, 5), 0xFFFF55);
    EXPECT_EQ(pixel(0, 0), 0);  // the pixel values stay
    fillRectangle(-5, -5, 1, 1, 9);
    EXPECT_EQ(pixel(1, 1), 9);
    EXPECT_EQ(pixel(2, 1), 0);
    leaveGraphics();
    enterGraphics();
    EXPECT_EQ(paletteEntry(0), 0);  // a new start shows every value as itself
    EXPECT_EQ(pixel(1, 1), 0);      // and every pixel is 0 again
    EXPECT_EQ(pixel(5, 5), 0);
    EXPECT_EQ(at(render(), 0, 0), 0x000000);
}

// A screen of every kind of cell: text of every character and attribute
// with the cursor inside, or graphics of bars in every pixel value.
void fillVariedScreen(bool graphics) {
    if (graphics) {
        enterGraphics();
        for (int y = 0; y < 480; y += 7) fillRectangle(y, y, y + 40, y + 2, static_cast<std::uint8_t>(y));
        return;
    }
    for (int i = 0; i < textColumns * textRows; ++i)
        writeCell({i % textColumns, i / textColumns}, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3)});
    setCursorPosition({7, 6});
}

// A host redraws a band of rows that may cut through text rows; each band
// must be the same rows of the whole picture, and a band off the picture
// leaves the pixels as they were.
TEST(DisplayRender, ABandOfRowsIsThoseRowsOfTheWholePicture) {
    for (const bool graphics : {false, true}) {
        SCOPED_TRACE(graphics ? "graphics" : "text");
        testing_support::MachineFixture machine;
        fillVariedScreen(graphics);
        const BlinkPhase phase{true, false};
        const std::vector<std::uint32_t> whole = render(phase);
        const int width = displaySize().width;
        for (const RowRange band : {RowRange{0, 1}, RowRange{79, 113}, RowRange{95, 97}, RowRange{383, 400}}) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>((band.end - band.begin) * width), 0x123456);
            renderDisplayRows(pixels, phase, band);
            EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), whole.begin() + band.begin * width))
                << "rows " << band.begin << " to " << band.end;
        }
        std::vector<std::uint32_t> untouched(static_cast<std::size_t>(20 * width), 0x123456);
        renderDisplayRows(untouched, phase, {displaySize().height - 10, displaySize().height + 10});
        EXPECT_EQ(std::count(untouched.begin(), untouched.end(), 0x123456u), 20 * width);
    }
}

// A caller may have the colours written as its own values: every pixel is
// then the value given for the standard colour it shows, on colour and
// monochrome text (blinking, cursor, underline) and on graphics through a
// changed palette.
TEST(DisplayRender, PixelsAreTheValuesGivenForTheirColours) {
    ColourValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = 0xC0DE00 + static_cast<std::uint32_t>(i) * 7;
    for (const int screen : {0, 1, 2}) {
        SCOPED_TRACE(screen == 0 ? "colour text" : screen == 1 ? "monochrome text" : "graphics");
        testing_support::TestHost host;
        startMachine({Adapter::vga, screen == 1}, host);
        fillVariedScreen(screen == 2);
        if (screen == 2) setPaletteEntry(3, 12);
        const BlinkPhase phase{true, false};
        const std::vector<std::uint32_t> standard = render(phase);
        std::vector<std::uint32_t> given(standard.size());
        renderDisplay(given, phase, values);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < standard.size(); ++i) {
            const auto colour = std::find(standardPalette.begin(), standardPalette.end(), standard[i]);
            if (given[i] != values[static_cast<std::size_t>(colour - standardPalette.begin())]) ++wrong;
        }
        EXPECT_EQ(wrong, 0u);
    }
}

}  // namespace
