// The bundled element data file: every element once, every field within the
// width the element box shows it in, and values that are what they claim.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ptable/element_data.h"

namespace {

// Every test here reads the bundled prvkyus.dat from the directory named by ELEMARIUM_DATA_DIR.
const std::filesystem::path dataFile = std::filesystem::path(ELEMARIUM_DATA_DIR) / "prvkyus.dat";

// Binary mode keeps any CR bytes, and the "\n" that getline strips is added back, so each line
// ends as splitElementLine expects. A file that cannot be opened gives an empty vector.
std::vector<std::string> dataLines() {
    std::ifstream in(dataFile, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    return lines;
}

// The view is copied into a string first, since strtod needs a NUL-terminated string. Text that is
// not a number gives 0.
double number(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

TEST(ElementDataFile, HoldsEachElementOnceWithTenFieldsWithinTheirWidths) {
    const std::vector<std::string> lines = dataLines();
    // One line per element, in order of atomic number, as the check of field 1 below confirms.
    ASSERT_EQ(lines.size(), 118u);
    // Text widths of the fields; the last one shares its 15 columns with the line feed.
    const std::size_t widths[] = {3, 20, 2, 8, 7, 7, 4, 20, 6, 15};
    // numeric takes an optional minus, digits and an optional decimal part, or a lone "-". mass
    // takes a decimal value or a whole number in brackets. states takes signed single digits
    // joined by commas, "0" or "-", and must end with the line feed.
    const std::regex numeric(R"(-?\d+(\.\d+)?|-)");
    const std::regex mass(R"(\d+\.\d+|\[\d+\])");
    const std::regex states(R"(([+-]\d(,[+-]\d)*|0|-)\n)");
    std::set<std::string> names;
    std::set<std::string> symbols;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(line);
        EXPECT_LE(line.size(), static_cast<std::size_t>(ptable::elementLineLength));
        const ptable::LineFields parsed = ptable::splitElementLine(line);
        ASSERT_EQ(parsed.count, 10);
        for (std::size_t f = 0; f < 10; ++f) EXPECT_LE(parsed.fields[f].size(), widths[f]) << "field " << f + 1;
        // Field 1 must equal the line's place plus one, so the lines run from 1 to 118 with no
        // gaps.
        EXPECT_EQ(ptable::leadingNumber(parsed.fields[0]), static_cast<int>(i) + 1);
        EXPECT_TRUE(std::regex_match(std::string(parsed.fields[3]), mass));
        for (const std::size_t f : {4u, 5u, 6u, 8u})
            EXPECT_TRUE(std::regex_match(std::string(parsed.fields[f]), numeric)) << "field " << f + 1;
        EXPECT_TRUE(std::regex_match(std::string(parsed.fields[9]), states));
        // insert's second member is false on a duplicate, so a repeated name or symbol fails here.
        EXPECT_TRUE(names.insert(std::string(parsed.fields[7])).second);
        EXPECT_TRUE(symbols.insert(std::string(parsed.fields[2])).second);
        // Melting below boiling, except for arsenic, which sublimes first.
        if (parsed.fields[4] != "-" && parsed.fields[5] != "-" && i + 1 != 33) {
            EXPECT_LT(number(parsed.fields[4]), number(parsed.fields[5]));
        }
    }
}

TEST(ElementDataFile, GasesHaveTheDensityOfTheGasAndTheRestOfTheSolidOrLiquid) {
    const std::vector<std::string> lines = dataLines();
    // Atomic numbers of the elements that are gases. Their density must fall below 10 and every
    // other known density above 500, which keeps the two kinds of density apart.
    const std::set<int> gases{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
        const ptable::LineFields parsed = ptable::splitElementLine(lines[static_cast<std::size_t>(n - 1)]);
        // A density of "-" is unknown and skipped.
        if (parsed.fields[8] == "-") continue;
        const double density = number(parsed.fields[8]);
        if (gases.count(n)) {
            EXPECT_LT(density, 10.0) << n;
        } else {
            EXPECT_GT(density, 500.0) << n;
        }
    }
}

TEST(ElementDataFile, KnownValues) {
    const std::vector<std::string> lines = dataLines();
    struct Case {
        int n;
        const char* symbol;
        const char* name;
        const char* mass;
        const char* density;
        const char* states;
    };
    // Fields checked: 3 is the symbol, 4 the mass, 8 the name, 9 the density and 10 the states
    // together with the line feed.
    const Case cases[] = {
        {1, "H", "Hydrogen", "1.008", "0.0899", "+1,-1\n"},     {8, "O", "Oxygen", "15.999", "1.429", "-2,-1\n"},
        {26, "Fe", "Iron", "55.845", "7874", "+3,+2\n"},        {80, "Hg", "Mercury", "200.592", "13534", "+2,+1\n"},
        {104, "Rf", "Rutherfordium (Ku)", "[267]", "-", "-\n"}, {112, "Cn", "Copernicium", "[285]", "-", "-\n"},
        {118, "Og", "Oganesson", "[294]", "-", "-\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const ptable::LineFields parsed = ptable::splitElementLine(lines[static_cast<std::size_t>(c.n - 1)]);
        EXPECT_EQ(parsed.fields[2], c.symbol);
        EXPECT_EQ(parsed.fields[7], c.name);
        EXPECT_EQ(parsed.fields[3], c.mass);
        EXPECT_EQ(parsed.fields[8], c.density);
        EXPECT_EQ(parsed.fields[9], c.states);
    }
    // A melting point is one value, not a range.
    EXPECT_EQ(ptable::splitElementLine(lines[2]).fields[4], "180.50");
    // The Czech name is in the Kamenický code page: "Železo" starts with 0x92.
    EXPECT_EQ(ptable::splitElementLine(lines[25]).fields[1],
              "\x92"
              "elezo");
}

}  // namespace
