// The element data file: fields, the number each line is looked up by, and
// the lookup through the platform's line reads.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ptable/element_data.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/test_host.h"

namespace {

using ptable::ElementRecord;

// Splits on '|', treating a run of separators as one and skipping leading ones. The twelve-field
// case shows that only the first ten fields are kept and the rest of the line is dropped. Blanks
// are not separators.
TEST(ElementData, RunsOfSeparatorsAreOneAndTheLastFieldRunsToTheLineEnd) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"1|a|H|1.008\n", {"1", "a", "H", "1.008\n"}},
        {"|||1||a|||H|", {"1", "a", "H"}},
        {"", {}},
        {"\n", {"\n"}},
        {"||||\n", {"\n"}},
        {"1|2|3|4|5|6|7|8|9|10|11|12\n", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {" 7 |x", {" 7 ", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ptable::LineFields parsed = ptable::splitElementLine(c.line);
        ASSERT_EQ(parsed.count, static_cast<int>(c.fields.size()));
        for (std::size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(parsed.fields[i], c.fields[i]);
    }
}

// Reads like atoi: leading whitespace, line feeds included, is skipped, then one optional sign,
// then digits up to the first non-digit. When no digit follows the sign at once, as in " - 3", the
// result is 0.
TEST(ElementData, TheNumberIsReadTheUsualDecimalWay) {
    const std::pair<const char*, int> cases[] = {
        {"26", 26}, {"  26", 26}, {"\t+26x", 26}, {"-5", -5}, {"x26", 0},     {"", 0},
        {"+", 0},   {" - 3", 0},  {"007", 7},     {"1 2", 1}, {"\n112", 112},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ptable::leadingNumber(text), value) << '"' << text << '"';
}

class ElementLookup : public ::testing::Test {
protected:
    // Looks an element up in a file of these bytes.
    bool lookUp(const std::string& bytes, int atomicNumber) {
        // Binary mode, so the bytes reach the file unchanged, \r\n included.
        std::FILE* file = std::fopen("prvkyus.dat", "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        // Reopened through the platform's text file under the program's own file name, so the
        // lookup reads it the way the program does.
        platform::TextFile text = platform::openTextFile(ptable::elementDataFileName);
        EXPECT_TRUE(text.isOpen());
        // record is a member, so any slot a lookup does not write keeps what an earlier lookup in
        // the same test put there.
        return ptable::lookUpElement(text, atomicNumber, record);
    }
    // Reads a slot as text up to its first zero byte, so a slot is compared by its contents rather
    // than by its whole width.
    static std::string slot(const auto& field) { return field.data(); }

    testing_support::MachineFixture machine;
    testing_support::ScratchDirectory directory{"elements"};
    ElementRecord record;
};

const std::string iron = "26|zelezo|Fe|55.845|1535|2750|1.83|Iron|7860|+3,+2\n";

TEST_F(ElementLookup, AMatchingLineFillsEverySlot) {
    // The hydrogen line ends in \r\n and is read past; only the line whose number is 26 fills the
    // record.
    ASSERT_TRUE(lookUp("1|vodik|H|1.008|-259.14|-252.87|2.20|Hydrogen|0.0899|+1,-1\r\n" + iron, 26));
    EXPECT_EQ(slot(record.atomicNumber), "26");
    EXPECT_EQ(slot(record.secondName), "zelezo");
    EXPECT_EQ(slot(record.symbol), "Fe");
    EXPECT_EQ(slot(record.atomicMass), "55.845");
    EXPECT_EQ(slot(record.meltingPoint), "1535");
    EXPECT_EQ(slot(record.boilingPoint), "2750");
    EXPECT_EQ(slot(record.electronegativity), "1.83");
    EXPECT_EQ(slot(record.name), "Iron");
    EXPECT_EQ(slot(record.density), "7860");
    EXPECT_EQ(slot(record.oxidationStates), "+3,+2\n");  // the line feed is part of the last field
}

TEST_F(ElementLookup, WhichLineMatches) {
    struct Case {
        const char* name;
        std::string file;
        int atomicNumber;
        bool found;
        const char* symbol;
    };
    const Case cases[] = {
        {"last line without a line feed", "1|a|H\n26|b|Fe", 26, true, "Fe"},
        {"last line with a line feed", "1|a|H\n26|b|Fe\n", 26, true, "Fe"},
        {"first of two matches", "2|a|He\n2|b|Xx\n", 2, true, "He"},
        {"blanks before the digits", "1|a|H\n  26|b|Fe\n", 26, true, "Fe"},
        {"a sign before the digits", "+26|b|Fe\n", 26, true, "Fe"},
        {"leading separators", "|||26||b|Fe\n", 26, true, "Fe"},
        {"a first field of letters reads as 0", "Fe|26|b|Fe\n", 26, false, ""},
        {"empty lines and separators only", "\n|||\n\n", 1, false, ""},
        {"an empty file", "", 1, false, ""},
        {"no such element", iron, 27, false, ""},
        {"leading zeros", "0026|b|Fe\n", 26, true, "Fe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a case that matches nothing is seen with an empty symbol.
        record = ElementRecord{};
        EXPECT_EQ(lookUp(c.file, c.atomicNumber), c.found);
        EXPECT_EQ(slot(record.symbol), c.symbol);
    }
}

// A failed lookup after a match: the number slot holds the last line's number, while every other
// slot still holds iron's values.
TEST_F(ElementLookup, AnUnmatchedLookupWritesOnlyTheNumberSlot) {
    ASSERT_TRUE(lookUp(iron, 26));
    EXPECT_FALSE(lookUp("1|a|H|1.008\n7|b|N\n", 26));
    EXPECT_EQ(slot(record.atomicNumber), "7");  // from the last line read
    EXPECT_EQ(slot(record.name), "Iron");
}

TEST_F(ElementLookup, MissingFieldsAreEmptyNeverAnotherElementsValues) {
    ASSERT_TRUE(lookUp(iron, 26));
    // "||" moves the later fields forward by one: the line reaches only nine slots.
    ASSERT_TRUE(lookUp("2|helium||He|4.0026|-272.2|-268.93|-|Helium|0.1786\n", 2));
    EXPECT_EQ(slot(record.symbol), "He");
    EXPECT_EQ(slot(record.density), "0.1786");  // its line feed did not fit the slot
    EXPECT_EQ(slot(record.oxidationStates), "");
    // This line has three fields only, so the mass and name slots that the helium line filled come
    // back empty.
    ASSERT_TRUE(lookUp("3|a|Li", 3));
    EXPECT_EQ(slot(record.symbol), "Li");
    EXPECT_EQ(slot(record.atomicMass), "");
    EXPECT_EQ(slot(record.name), "");
}

TEST_F(ElementLookup, FieldsWiderThanTheirSlotsAreCutToThem) {
    // These cases show the cut widths: second name and name keep 20 characters, symbol 2, mass 8,
    // melting and boiling points 7, electronegativity 4, density 6, oxidation states 15 and number
    // 3.
    ASSERT_TRUE(lookUp("26|" + std::string(30, 'z') + "|Iron|1|2|3|4|" + std::string(25, 'N') + "|5|6\n", 26));
    EXPECT_EQ(slot(record.secondName), std::string(20, 'z'));
    EXPECT_EQ(slot(record.symbol), "Ir");
    EXPECT_EQ(slot(record.name), std::string(20, 'N'));
    ASSERT_TRUE(lookUp("26|a|Fe|123456789012|1234567890|-1234567890|12345|Iron|1234567890|+1,+2,+3,+4,+5,+6,+7\n", 26));
    EXPECT_EQ(slot(record.atomicMass), "12345678");
    EXPECT_EQ(slot(record.meltingPoint), "1234567");
    EXPECT_EQ(slot(record.boilingPoint), "-123456");
    EXPECT_EQ(slot(record.electronegativity), "1234");
    EXPECT_EQ(slot(record.density), "123456");
    EXPECT_EQ(slot(record.oxidationStates), "+1,+2,+3,+4,+5,");
    // The number is read from the whole field; the slot keeps what fits.
    ASSERT_TRUE(lookUp("   26|a|Fe\n", 26));
    EXPECT_EQ(slot(record.atomicNumber), "   ");
}

TEST_F(ElementLookup, ALongLineIsReadInPiecesOf102Characters) {
    // The second read starts at character 103 of the line and is looked up
    // like a line of its own.
    const std::string first = "5|" + std::string(100, 'a');
    ASSERT_EQ(first.size(), 102u);
    // 301 = 102 for the first piece + 14 for "2|b|He|4.0026|" + 184 c's + the line feed. The c's
    // after the mass fill the melting point slot, cut to seven.
    const std::string longLine = first + "2|b|He|4.0026|" + std::string(300 - 102 - 14, 'c') + "\n";
    ASSERT_EQ(longLine.size(), 301u);
    EXPECT_TRUE(lookUp(longLine, 2));
    EXPECT_EQ(slot(record.symbol), "He");
    EXPECT_EQ(slot(record.meltingPoint), "ccccccc");
    // The first piece is a line of two fields.
    EXPECT_TRUE(lookUp(longLine, 5));
    EXPECT_EQ(slot(record.secondName), std::string(20, 'a'));
    EXPECT_EQ(slot(record.symbol), "");
}

}  // namespace
