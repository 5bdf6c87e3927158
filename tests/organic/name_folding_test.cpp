/*
 * Tests the in-place steps that normalise a substance name held in a char buffer: foldAccents,
 * lowerCase, fullStopsForCommas and trimSpaces each change a std::span<char> of code-page text and
 * leave every other byte as it was. screen::toKamenicky turns UTF-8 literals into code-page bytes
 * at compile time, so the tests feed the bytes the program stores. The last test checks that the
 * steps stop at the span's end when the buffer has no terminator.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "organic/name_folding.h"
#include "screen/kamenicky.h"

namespace {

// Copies at most 51 bytes into a zeroed 52-byte buffer, so a terminator always remains. It then
// runs the step over the whole span and reads the result back up to the first NUL.
template <typename Change>
std::string changed(const char* text, Change change) {
    std::array<char, 52> buffer{};
    std::strncpy(buffer.data(), text, buffer.size() - 1);
    change(std::span<char>(buffer));
    return buffer.data();
}

std::string folded(const char* text) { return changed(text, organic::foldAccents); }

TEST(NameFolding, AccentedLettersOfTheTableBecomePlain) {
    static constexpr auto accented = screen::toKamenicky("äáÄÁčČďĎéěĚÉíÍĺĹňŇöóÓÖřŘšŠťŤÚŮýÝžŽ");
    EXPECT_EQ(folded(accented.data()), "aaAAcCdDeeEEiIlLnNooOOrRsStTUUyYzZ");
}

TEST(NameFolding, LettersOutsideTheTableAndOtherBytesStay) {
    // These letters and symbols must come out byte for byte.
    static constexpr auto kept = screen::toKamenicky("üľôůÜĽúßŕŔ¼§«»");
    EXPECT_EQ(folded(kept.data()), std::string(kept.data()));
    // Other bytes with the high bit set also pass through unchanged.
    EXPECT_EQ(folded("1.2-dibromoethane \xB0\xFF"), "1.2-dibromoethane \xB0\xFF");
}

TEST(NameFolding, LowerCasingChangesOnlyAToZ) {
    // Only ASCII A to Z are lowered. The accented capitals, and the bracket and at-sign bytes that
    // lie just outside that range, stay.
    static constexpr auto mixed = screen::toKamenicky("Benzene ŽÁ-ABC xyz[@]");
    static constexpr auto expected = screen::toKamenicky("benzene ŽÁ-abc xyz[@]");
    EXPECT_EQ(changed(mixed.data(), organic::lowerCase), std::string(expected.data()));
}

TEST(NameFolding, CommasBecomeFullStopsAndNothingElseChanges) {
    // Every comma becomes a full stop, including those between locants; the second text has no
    // comma to change.
    EXPECT_EQ(changed("1,2-dichlorethan, 2,2,2-x.", organic::fullStopsForCommas), "1.2-dichlorethan. 2.2.2-x.");
    EXPECT_EQ(changed("Ethan-1.2-diol \x80;", organic::fullStopsForCommas), "Ethan-1.2-diol \x80;");
}

TEST(NameFolding, TrimSpacesRemovesOnlyTheOuterSpaces) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    // An all-space text and an empty text both trim to empty, and inner runs of spaces are kept.
    const Case cases[] = {
        {"  caf  ", "caf"},         {"ethyl bromide   ", "ethyl bromide"}, {"      ", ""}, {"", ""}, {"a", "a"},
        {"   x y   z ", "x y   z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(changed(c.text, organic::trimSpaces), c.trimmed);
    }
}

TEST(NameFolding, AFullBufferWithoutTerminatorIsNotOverrun) {
    // Four bytes and none of them zero, so every step must stop at the span's end.
    std::array<char, 4> buffer{' ', 'A', '\x82', ' '};
    organic::foldAccents(buffer);
    organic::lowerCase(buffer);
    organic::trimSpaces(buffer);
    // The leading space is gone and the two changed letters come first, with a terminator written
    // after them.
    EXPECT_EQ(std::string(buffer.data(), 2), "ae");
    EXPECT_EQ(buffer[2], '\0');
}

}  // namespace
