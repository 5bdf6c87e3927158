/*
 * Tests text shown on the screen. localText looks up a translation for the chosen language and
 * gives it in the program's code page, dropping the accents the plain display lacks when glyph
 * mode is off. inScreenCodePage converts UTF-8 text. fitted pads or cuts text to a width, while
 * paddedTo only pads it. withArrows fills in an {arrows} placeholder.
 */
#include "screen/local_text.h"

#include <gtest/gtest.h>

#include "language/language.h"
#include "screen/display_flags.h"

namespace {

// The language and the display are program-wide: each test puts both back.
class LocalText : public testing::Test {
protected:
    void TearDown() override {
        ASSERT_TRUE(language::chooseLanguage("en"));
        screen::setGlyphMode(true);
    }
};

TEST_F(LocalText, EnglishKeepsItsKamenickyBytesOnBothDisplays) {
    // English text comes out the same in both glyph modes, so the loop checks both.
    for (const bool glyphs : {true, false}) {
        screen::setGlyphMode(glyphs);
        EXPECT_EQ(screen::inScreenCodePage("Zrušit"), "Zru\xA8it");
        EXPECT_EQ(screen::localText("element", "Iron"), "Iron");
    }
}

TEST_F(LocalText, ATranslationIsShownInTheProgramsLettersOrWithoutTheAccentsThePlainDisplayLacks) {
    ASSERT_TRUE(language::chooseLanguage("cs"));
    screen::setGlyphMode(true);
    EXPECT_EQ(screen::localText("element", "Iron"),
              "\x92"
              "elezo");                                               // Železo
    EXPECT_EQ(screen::localText("element", "Hydrogen"), "Vod\xA1k");  // Vodík
    screen::setGlyphMode(false);
    EXPECT_EQ(screen::localText("element", "Iron"), "Zelezo");
    EXPECT_EQ(screen::localText("element", "Hydrogen"), "Vod\xA1k");  // í is in the PC's own set
    // Each of the two inputs becomes one '?': a letter outside the code page, and a byte that is
    // not valid UTF-8.
    EXPECT_EQ(screen::inScreenCodePage("Ł\xFF"), "??");
}

TEST_F(LocalText, AFieldOfFixedWidthIsPaddedOrCut) {
    EXPECT_EQ(screen::fitted("Konec", 8), "Konec   ");
    // Width is counted in code-page bytes, one per screen cell, so the accented byte counts as
    // one.
    EXPECT_EQ(screen::fitted("Periodick\xA0 soustava", 10), "Periodick\xA0");  // cells, not UTF-8
    EXPECT_EQ(screen::fitted("", 2), "  ");
}

TEST_F(LocalText, ALineIsPaddedAsFarAsItsColourGoesAndALongerOneKeptWhole) {
    EXPECT_EQ(screen::paddedTo("    Electronic encyclopedia", 29), "    Electronic encyclopedia  ");
    // The text is 29 bytes, longer than 26, so it is returned whole rather than cut.
    EXPECT_EQ(screen::paddedTo("  a periodick\x82 soustavy prvk\x96", 26), "  a periodick\x82 soustavy prvk\x96");
    EXPECT_EQ(screen::paddedTo("", 2), "  ");
}

TEST_F(LocalText, ThePlaceOfTheArrowsTakesTheirGlyphs) {
    EXPECT_EQ(screen::withArrows(" Using {arrows}  choose"), " Using \xC9\xFA,\xCA\xFB  choose");
    EXPECT_EQ(screen::withArrows("{arrows}"), "\xC9\xFA,\xCA\xFB");
    // Only the exact {arrows} placeholder is replaced; {arrow} stays as written.
    EXPECT_EQ(screen::withArrows(" Using cursor keys {arrow}"), " Using cursor keys {arrow}");
}

}  // namespace
