// The program's Kamenický texts as a listener hears them.

#include "screen/spoken_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes 0x80 through 0xAF, 48 in all, go in as one string. Each must come out as exactly one
// UTF-8 letter, in code order.
TEST(SpokenText, EveryLetterOfTheCodePageComesOutAsUtf8) {
    std::string codePage;
    for (int code = 0x80; code <= 0xAF; ++code) codePage += static_cast<char>(code);
    EXPECT_EQ(screen::spokenText(codePage), "ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮßšřŕŔ¼§«»");
}

// Runs of spaces, tabs, backspaces and line ends shrink to one space, and leading and trailing
// blanks are dropped. Glyphs that are not letters are left out, and the blanks around them merge.
TEST(SpokenText, BlanksGlyphsAndControlCodesBecomeSingleSpaces) {
    struct Case {
        std::string shown;
        std::string said;
    };
    const Case cases[] = {
        {"   Disk  nen\xA1 p\xA9ipraven   ", "Disk není připraven"},
        {" Using \xC9\xFA,\xCA\xFB  choose", "Using , choose"},  // arrow glyphs
        {"caffeine\r\n", "caffeine"},
        {"a\tb\x08"
         "c",
         "a b c"},
        {"\xDB\xDB  ", ""},
        {"", ""},
    };
    // Streaming the input into the failure message shows which case failed.
    for (const Case& c : cases) EXPECT_EQ(screen::spokenText(c.shown), c.said) << c.shown;
}

// spokenUtf8 takes text that is already UTF-8 and applies the same blank rules. It keeps valid
// multibyte sequences whole.
TEST(SpokenText, AUtf8TextOfTheLanguageIsReadOutAlike) {
    struct Case {
        std::string text;
        std::string said;
    };
    const Case cases[] = {
        {"       Chyba \xC4\x8Dten\xC3\xAD   ", "Chyba \xC4\x8Dten\xC3\xAD"},  // Chyba čtení
        {"Fehler auf Lw.  C:", "Fehler auf Lw. C:"},
        {"a\tb\r\n", "a b"},
        {"Info \xC3\xBC\xFF ber", "Info \xC3\xBC ber"},  // a byte that is not UTF-8 is left out
        {"   ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(screen::spokenUtf8(c.text), c.said) << c.text;
}

// A code-page byte on its own converts as it does inside a string, and a space is spoken by name.
TEST(SpokenText, SingleCharactersAndPlaces) {
    EXPECT_EQ(screen::spokenCharacter(' '), "space");
    EXPECT_EQ(screen::spokenCharacter('\x87'), "č");
    EXPECT_EQ(screen::spokenCharacter('z'), "z");
    // placeInList joins a name, a position and a total as "name, position of total".
    EXPECT_EQ(screen::placeInList("caffeine", 60, 179), "caffeine, 60 of 179");
}

}  // namespace
