// The report of a changed record: never empty when the texts differ, and
// naming the lines that changed and where they lie.

#include "tests/golden/first_difference.h"

#include <gtest/gtest.h>

namespace {

const std::string record = "heading\n-- trace\nline 1 2 3 4 15\nline 5 6 7 8 15\n-- grid\n0000\n0110\n";

TEST(FirstDifference, EqualTextsHaveNone) { EXPECT_EQ(golden::describeFirstDifference(record, record), ""); }

TEST(FirstDifference, ChangedLinesAreShownWithTheirPlaces) {
    std::string changed = record;
    changed.replace(changed.find("0110"), 4, "0120");
    changed.replace(changed.find("5 6"), 3, "5 9");
    EXPECT_EQ(golden::describeFirstDifference(record, changed),
              "line 4 (line 2 of \"-- trace\"):\n-line 5 6 7 8 15\n+line 5 9 7 8 15\n"
              "line 7 (line 2 of \"-- grid\"):\n-0110\n+0120\n");
}

TEST(FirstDifference, LinesAddedOrTakenAwayAreShownFromTheFirst) {
    const std::string longer =
        "heading\n-- trace\nline 1 2 3 4 15\nline 9 9 9 9 15\nline 5 6 7 8 15\n-- grid\n0000\n0110\n";
    // The common head and tail are set aside, leaving only the inserted line; the side with no
    // lines left shows "(nothing)".
    EXPECT_EQ(golden::describeFirstDifference(record, longer),
              "from line 4 (line 2 of \"-- trace\"):\n-(nothing)\n+line 9 9 9 9 15\n");
    EXPECT_EQ(golden::describeFirstDifference(longer, record),
              "from line 4 (line 2 of \"-- trace\"):\n-line 9 9 9 9 15\n+(nothing)\n");
}

TEST(FirstDifference, ALineEndAloneIsStillADifference) {
    // Without the final newline, getline still yields the same lines, so only the line-end message
    // can report it.
    EXPECT_EQ(golden::describeFirstDifference(record, record.substr(0, record.size() - 1)),
              "the lines are the same; the texts differ in their line ends\n");
}

}  // namespace
