// The text of the screen the page gives a screen reader: the text screen's
// rows as a reader reads them, by the same rule as what the program says.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_console.h"
#include "platform/text_screen_utf8.h"
#include "screen/glyph_installation.h"
#include "screen/kamenicky.h"
#include "screen/spoken_text.h"
#include "tests/support/test_host.h"

namespace {

void writeRow(int row, std::string_view bytes) {
    int column = 0;
    for (const char byte : bytes) platform::writeCell({column++, row}, {static_cast<std::uint8_t>(byte), 0x07});
}

// Frames, shades, arrows and blanks between words become one space; rows
// with nothing to read are left out.
TEST(ReadableTextScreen, ReadsTheWordsOfEachRowAndLeavesPicturesOut) {
    testing_support::MachineFixture machine;
    ASSERT_TRUE(screen::installGlyphSet());
    constexpr auto czech = screen::toKamenicky("\xD1\xDF\xDF Železo, Fe \xE2");
    writeRow(2, std::string_view(czech.data()));
    writeRow(4, "\xE0  \xC9\xFA,\xCA\xFB choose   \xB0\xB0 26 \xE1");  // the list's arrows between words
    writeRow(6, "\xB0\xB0\xB0\xDC\xDC\xC6\xE3");                       // the desktop and a frame alone
    EXPECT_EQ(platform::readableTextScreen(), "Železo, Fe\n, choose 26\n");
}

// Whatever a code shows in the program's glyph set, the screen's text reads
// it as the program says it.
TEST(ReadableTextScreen, ReadsEveryCodeAsTheProgramSaysIt) {
    testing_support::MachineFixture machine;
    ASSERT_TRUE(screen::installGlyphSet());
    for (int code = 0; code < 256; ++code) {
        const std::string bytes{'a', static_cast<char>(code), 'b'};
        writeRow(0, bytes);
        EXPECT_EQ(platform::readableTextScreen(), screen::spokenText(bytes) + "\n") << "code " << code;
    }
}

}  // namespace
