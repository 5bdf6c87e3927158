// Pictures for printing: the background white, every other colour black or
// a dark shade of itself, whatever colour the background shows on screen.

#include <gtest/gtest.h>

#include "host/pictures/paper.h"
#include "platform/display_render.h"

namespace {

bool dark(std::uint32_t rgb) {
    return ((rgb >> 16) & 0xFF) <= 0xAA && ((rgb >> 8) & 0xFF) <= 0xAA && (rgb & 0xFF) <= 0xAA;
}

TEST(Paper, BackgroundWhiteEverythingElseDark) {
    for (std::uint8_t background = 0; background < 16; ++background) {
        SCOPED_TRACE("background colour " + std::to_string(background));
        pictures::Palette shown = platform::standardPalette;
        std::swap(shown[0], shown[background]);  // pixel value 0 shows the background colour
        const pictures::Palette printed = pictures::onPaper(shown);
        EXPECT_EQ(printed[0], 0xFFFFFFu);
        for (std::size_t value = 1; value < 16; ++value) {
            if (shown[value] == shown[0]) continue;
            EXPECT_TRUE(dark(printed[value])) << "value " << value;
        }
    }
}

TEST(Paper, InksKeepTheirHue) {
    struct Case {
        std::uint32_t shown, printed;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x000000},  // white strokes and text print black
        {0xFFFF55, 0xAA5500},  // yellow as brown
        {0x55FFFF, 0x00AAAA},  // light cyan as cyan
        {0xFF55FF, 0xAA00AA},  // light magenta as magenta
        {0xAAAAAA, 0x555555},  // light grey as dark grey
        {0x0000AA, 0x0000AA},  // dark colours as themselves
        {0x000000, 0x000000},
    };
    for (const Case& c : cases) {
        pictures::Palette shown{};
        shown.fill(0x00AA00);  // a green screen
        shown[15] = c.shown;
        EXPECT_EQ(pictures::onPaper(shown)[15], c.printed) << std::hex << c.shown;
    }
    pictures::Palette shown{};
    shown[3] = 0x00AA00;  // another pixel value that shows the background colour
    shown[0] = 0x00AA00;
    EXPECT_EQ(pictures::onPaper(shown)[3], 0xFFFFFFu) << "what shows as the background prints white";
}

}  // namespace
