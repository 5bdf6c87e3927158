#include "graphics/font_letters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/standard_glyphs.h"

namespace {

TEST(FontLetters, EveryAddedLetterAndBetaGoesToItsOwnByteAndBack) {
    for (const char32_t letter : graphics::addedLetters) {
        SCOPED_TRACE(static_cast<unsigned>(letter));
        const std::uint8_t byte = graphics::fontByte(letter);
        ASSERT_GE(byte, graphics::firstAddedLetter);
        EXPECT_EQ(graphics::fontLetter(byte), letter);
    }
    EXPECT_EQ(graphics::fontByte(U'β'), 0xE1);
    EXPECT_EQ(graphics::fontLetter(0xE1), U'β');
    // Letters of the character set keep their codes; one it lacks has none.
    EXPECT_EQ(graphics::fontByte(U'A'), 'A');
    EXPECT_EQ(graphics::fontByte(U'é'), 0x82);
    EXPECT_EQ(graphics::fontByte(U'Ä'), 0x8E);
    EXPECT_EQ(graphics::fontByte(U'ł'), 0);
    EXPECT_EQ(graphics::fontByte(U'░'), 0);  // a frame glyph given up for the added letters
}

TEST(FontLetters, ATranslatedTextBecomesTheFontsBytes) {
    EXPECT_EQ(graphics::inFontBytes("ESTRADIOL-17β"), "ESTRADIOL-17\xE1");
    EXPECT_EQ(graphics::inFontBytes("KYSELINA ŠŤAVELOVÁ"),
              "KYSELINA \xB8\xB9"
              "AVELOV\xB0");
    EXPECT_EQ(graphics::inFontBytes("Äł\xFF"), "\x8E??");
}

TEST(FontLetters, AnAddedLetterIsDrawnWithItsOwnGlyphAndEveryOtherByteAsBefore) {
    const auto rows = [](std::uint8_t code) {
        const std::uint8_t* glyph = graphics::glyphRows(code);
        return std::vector<std::uint8_t>(glyph, glyph + 8);
    };
    const auto standard = [](std::uint8_t code) {
        const auto* glyph = &platform::standardGlyphs8[code * 8u];
        return std::vector<std::uint8_t>(glyph, glyph + 8);
    };
    // Č: its caron on the top row, where the frame glyph it replaces had none of it.
    const std::uint8_t cCaron = graphics::fontByte(U'Č');
    EXPECT_NE(rows(cCaron), standard(cCaron));
    EXPECT_EQ(rows(cCaron)[0], 0x66);
    for (int code = 0; code < 256; ++code) {
        if (graphics::isAddedLetterCode(static_cast<std::size_t>(code))) continue;
        EXPECT_EQ(rows(static_cast<std::uint8_t>(code)), standard(static_cast<std::uint8_t>(code))) << code;
    }
}

}  // namespace
