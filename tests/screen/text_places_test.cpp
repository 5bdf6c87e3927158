// Texts with numbered places, filled in the order their language puts them.

#include "screen/text_places.h"

#include <gtest/gtest.h>

namespace {

// Places are numbered from 1 and may appear in any order or more than once. Each takes the value
// at that position of the list.
TEST(TextPlaces, EachNumberedPlaceTakesItsValue) {
    EXPECT_EQ(screen::filledIn("{1}, {2} of {3}", {"caffeine", "60", "179"}), "caffeine, 60 of 179");
    EXPECT_EQ(screen::filledIn("Pro l\xC3\xA1tku {2}: {1}", {"60", "kofein"}), "Pro l\xC3\xA1tku kofein: 60");
    EXPECT_EQ(screen::filledIn("Chyba na disku {1}:", {"B"}), "Chyba na disku B:");
    EXPECT_EQ(screen::filledIn("{1}{1}", {"ab"}), "abab");
}

// A number with no value becomes empty text. With one value given, {0}, {10}, words in braces and
// an unclosed brace are all copied unchanged.
TEST(TextPlaces, APlaceWithoutAValueStaysEmptyAndOtherBracesStay) {
    EXPECT_EQ(screen::filledIn("{1} and {2}.", {"one"}), "one and .");
    EXPECT_EQ(screen::filledIn("{0} {10} {arrows} {1", {"x"}), "{0} {10} {arrows} {1");
    EXPECT_EQ(screen::filledIn("", {"x"}), "");
}

}  // namespace
