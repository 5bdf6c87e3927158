#include "platform/printed_character.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/codepage.h"
#include "screen/program_glyphs.h"

namespace {

TEST(PrintedCharacter, CzechLettersHaveBytesWhileTheProgramsGlyphSetShows) {
    const auto& czech = *screen::programGlyphSet(16).unicode;
    EXPECT_EQ(platform::printedCharacter("\xC4\x9B", czech), 0x88);               // ě
    EXPECT_EQ(platform::printedCharacter("\xC5\xA1", czech), 0xA8);               // š
    EXPECT_EQ(platform::printedCharacter("\xC2\xB4\xC3\xA9", czech), 0x82);       // ´ then é from a dead key
    EXPECT_EQ(platform::printedCharacter("\xC4\x9B", platform::codePage437), 0);  // no ě in code page 437
}

TEST(PrintedCharacter, OneCharacterOfTheCodePageOrNothing) {
    struct Case {
        std::string_view utf8;
        int byte;
    };
    const Case cases[] = {
        {"a", 'a'},
        {" ", 0x20},             // the space, not code 0 that shows the same blank
        {"\xC3\xA9", 0x82},      // é
        {"\xC2\xA7", 0x15},      // § lives among the low codes
        {"\xE2\x96\x91", 0xB0},  // ░, three bytes
        {"\xC2\xA0", 0xFF},      // no-break space, the last code
        {"", 0},
        {"ab", 'b'},              // two characters: the last counts (an accent and a letter)
        {"\xE2\x82\xAC", 0},      // € has no code
        {"\xF0\x9F\x98\x80", 0},  // four bytes, no code
        {"\xC3", 0},              // cut short
        {"\xC3\xA9x", 'x'},       // a character and more
        {"\xC1\xA1", 0},          // 'a' in an overlong form
        {"\xE0\x80\xA1", 0},      // overlong in three bytes
        {"\xED\xA0\x80", 0},      // a surrogate half
        {"\x80", 0},              // a continuation byte alone
        {"\xFF", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(platform::printedCharacter(c.utf8, platform::codePage437), c.byte);
    }
}

}  // namespace
