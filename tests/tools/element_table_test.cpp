// The bundled element data file against the packaged data sets it is written
// from: every value shown is its chosen source's within the rounding shown,
// every correction still departs from what the packaged sets say, and the
// values a pupil checks first are today's.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/element_corrections.h"
#include "tools/element_line.h"
#include "tools/element_sources.h"

namespace {

using tools::ElementField;
using tools::ElementSources;

// Read once and kept for every test. The correction test indexes it as atomic number minus one.
const std::vector<ElementSources>& sources() {
    static const std::vector<ElementSources> elements = tools::readElementSources(ELEMARIUM_BODR_ELEMENTS);
    return elements;
}

// The fields of the bundled file's lines, the line feed left out.
const std::vector<std::vector<std::string>>& shippedLines() {
    // Built on first use. Line n-1 of prvkyus.dat belongs to element n, which is how shown() reads
    // it.
    static const std::vector<std::vector<std::string>> lines = [] {
        std::ifstream in(std::filesystem::path(ELEMARIUM_DATA_DIR) / "prvkyus.dat", std::ios::binary);
        std::vector<std::vector<std::string>> fields;
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> split;
            std::size_t start = 0;
            // Each bar ends a field and the next starts after it; the text after the last bar is
            // pushed below. So "1|H|" gives three fields, the last empty, and a line with no bar
            // gives one.
            for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start = bar + 1))
                split.push_back(line.substr(start, bar - start));
            split.push_back(line.substr(start));
            fields.push_back(split);
        }
        return fields;
    }();
    return lines;
}

// The column of each field in a line.
std::size_t columnOf(ElementField field) {
    // The indexes are 0-based, and the SCOPED_TRACE adds 1 to them. Going by the last-six test,
    // column 0 is the atomic number, column 1 the Czech name and column 7 the English name.
    switch (field) {
        case ElementField::symbol:
            return 2;
        case ElementField::name:
            return 7;
        case ElementField::mass:
            return 3;
        case ElementField::meltingPoint:
            return 4;
        case ElementField::boilingPoint:
            return 5;
        case ElementField::electronegativity:
            return 6;
        case ElementField::density:
            return 8;
        case ElementField::oxidationStates:
            return 9;
    }
    // Reached only for a value outside the enum, and points at the atomic-number column.
    return 0;
}

const std::string& shown(int atomicNumber, ElementField field) {
    // at() throws std::out_of_range for a missing line or column, so a short file fails the test
    // instead of reading past its end.
    return shippedLines().at(static_cast<std::size_t>(atomicNumber - 1)).at(columnOf(field));
}

int decimalsOf(const std::string& text) {
    // Counts the digits after the point: "7.874" gives 3, "1538" gives 0.
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Whether two numbers written as texts agree within the rounding of the
// coarser of them.
bool agreeWithinRounding(const std::string& a, const std::string& b) {
    // For "1538" against "1537.9" the coarser has 0 decimals, so half a unit is 0.5 and they
    // agree. The 1e-9 factor keeps an exact half-unit difference from failing on floating-point
    // error.
    const double halfUnit = 0.5 * std::pow(10.0, -std::min(decimalsOf(a), decimalsOf(b)));
    return std::fabs(std::strtod(a.c_str(), nullptr) - std::strtod(b.c_str(), nullptr)) <= halfUnit * (1 + 1e-9);
}

// The text the chosen packaged source gives for a field, a number in the
// file's units; empty where it gives none.
std::string sourceText(const ElementSources& element, ElementField field) {
    const auto celsius = [](const std::string& kelvin) {
        if (kelvin.empty()) return std::string();
        const double c = std::strtod(kelvin.c_str(), nullptr) - 273.15;
        // std::to_string prints six decimals, so 1811 K becomes "1537.850000". The callers read it
        // back as a number, never compare it as text.
        return std::to_string(c);
    };
    switch (field) {
        case ElementField::symbol:
            return element.symbol;
        case ElementField::name:
            return element.name;
        case ElementField::mass:
            return element.mass;
        case ElementField::meltingPoint:
            // Takes meltingKelvin when present, else bodrMeltingKelvin. If both are empty, the
            // result is empty and the file must show "-".
            return celsius(element.meltingKelvin.empty() ? element.bodrMeltingKelvin : element.meltingKelvin);
        case ElementField::boilingPoint:
            return celsius(element.boilingKelvin.empty() ? element.bodrBoilingKelvin : element.boilingKelvin);
        case ElementField::electronegativity:
            return element.electronegativity;
        case ElementField::density:
            return element.density;
        case ElementField::oxidationStates:
            return element.oxidationStates;
    }
    return {};
}

bool isNumber(ElementField field) {
    // Symbol, name and oxidation states are compared as exact text, every other field as a number.
    return field != ElementField::symbol && field != ElementField::name && field != ElementField::oxidationStates;
}

// The fields taken from a source as they are; the name line, which adds the
// table's own symbol, has a test of its own.
constexpr ElementField allFields[] = {ElementField::symbol,
                                      ElementField::mass,
                                      ElementField::meltingPoint,
                                      ElementField::boilingPoint,
                                      ElementField::electronegativity,
                                      ElementField::density,
                                      ElementField::oxidationStates};

TEST(ElementTable, EveryShownValueIsItsChosenSourceWithinTheRoundingShown) {
    ASSERT_EQ(shippedLines().size(), 118u);
    ASSERT_EQ(sources().size(), 118u);
    for (const ElementSources& element : sources()) {
        const int n = element.atomicNumber;
        for (const ElementField field : allFields) {
            SCOPED_TRACE("element " + std::to_string(n) + ", column " + std::to_string(columnOf(field) + 1));
            const std::string& text = shown(n, field);
            const tools::ElementCorrection* correction = tools::elementCorrection(n, field);
            const std::string source = sourceText(element, field);
            // A correction overrides any source, and its value must appear exactly.
            if (correction != nullptr) {
                EXPECT_EQ(text, correction->value);
            } else if (source.empty()) {
                EXPECT_EQ(text, "-");
            } else if (!isNumber(field)) {
                EXPECT_EQ(text, source);
            } else if (field == ElementField::mass && source.find('.') == std::string::npos) {
                EXPECT_EQ(text, "[" + source + "]");
            } else {
                // The shown text keeps as many decimals as its width allows, so
                // the source agrees with it within its own last digit.
                const double halfUnit = 0.5 * std::pow(10.0, -decimalsOf(text));
                EXPECT_NEAR(std::strtod(text.c_str(), nullptr), std::strtod(source.c_str(), nullptr),
                            halfUnit * (1 + 1e-9))
                    << text << " shown for " << source;
            }
        }
    }
}

TEST(ElementTable, EveryCorrectionIsStillNeeded) {
    std::set<std::pair<int, ElementField>> corrected;
    // Each correction must name an element in range, appear once per element and field, give a
    // reason, and still differ from packagedValue.
    for (const tools::ElementCorrection& correction : tools::elementCorrections()) {
        const int n = correction.atomicNumber;
        ASSERT_TRUE(n >= 1 && n <= tools::generatedElementCount) << n;
        // insert returns false in .second when the pair is already there, which flags a duplicate
        // correction.
        EXPECT_TRUE(corrected.insert({n, correction.field}).second) << "two corrections of element " << n;
        EXPECT_FALSE(std::string(correction.why).empty());
        const std::string packaged = tools::packagedValue(sources()[static_cast<std::size_t>(n - 1)], correction.field);
        const std::string value = correction.value;
        // Numbers are compared within rounding only when both sides are figures. A "-" on either
        // side, or a bracketed value, is compared as exact text.
        const bool numbers = isNumber(correction.field) && value != "-" && packaged != "-" && value.front() != '[';
        const bool agree = numbers ? agreeWithinRounding(value, packaged) : value == packaged;
        EXPECT_FALSE(agree) << "element " << n << ": the packaged data sets now give " << packaged
                            << "; the correction to " << value << " is no longer needed";
    }
}

TEST(ElementTable, TheValuesAPupilChecksFirstAreTodays) {
    struct Case {
        int atomicNumber;
        ElementField field;
        const char* value;
    };
    // Each case names an atomic number, a field and the exact text the file must hold, so a
    // rounded or reformatted value fails too.
    const Case cases[] = {
        {26, ElementField::meltingPoint, "1538"}, {26, ElementField::boilingPoint, "2861"},
        {26, ElementField::density, "7874"},      {14, ElementField::boilingPoint, "3265"},
        {4, ElementField::boilingPoint, "2469"},  {25, ElementField::boilingPoint, "2061"},
        {24, ElementField::meltingPoint, "1907"}, {31, ElementField::boilingPoint, "2400"},
        {1, ElementField::density, "0.0899"},  // a gas at 0 degrees C and 101.325 kPa
        {80, ElementField::density, "13534"},  // mercury, liquid at 20 degrees C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atomicNumber);
        EXPECT_EQ(shown(c.atomicNumber, c.field), c.value);
    }
}

TEST(ElementTable, TheLastElementsShowOnlyWhatHasBeenMeasured) {
    // From element 100 on, the mass must be a bracketed three-digit mass number (five characters)
    // and the measured quantities "-". Oxidation states must be "-" only from 104.
    for (int n = 100; n <= 118; ++n) {
        SCOPED_TRACE(n);
        const std::string& mass = shown(n, ElementField::mass);
        EXPECT_TRUE(mass.size() == 5 && mass.front() == '[' && mass.back() == ']') << mass;
        EXPECT_EQ(shown(n, ElementField::meltingPoint), "-");
        EXPECT_EQ(shown(n, ElementField::boilingPoint), "-");
        EXPECT_EQ(shown(n, ElementField::electronegativity), "-");
        EXPECT_EQ(shown(n, ElementField::density), "-");
        if (n >= 104) {
            EXPECT_EQ(shown(n, ElementField::oxidationStates), "-");
        }
    }
}

TEST(ElementTable, TheSixElementsAfterCoperniciumHaveTodaysNamesAndOnlyTheirMassNumbers) {
    struct Case {
        const char* czechName;
        const char* symbol;
        const char* mass;
        const char* name;
    };
    // 113 to 118: IUPAC's names of 2016 and the mass number of the
    // longest-lived isotope; nothing else has been measured.
    const Case cases[] = {
        {"Nihonium", "Nh", "[286]", "Nihonium"},    {"Flerovium", "Fl", "[289]", "Flerovium"},
        {"Moscovium", "Mc", "[289]", "Moscovium"},  {"Livermorium", "Lv", "[293]", "Livermorium"},
        {"Tennessin", "Ts", "[294]", "Tennessine"}, {"Oganesson", "Og", "[294]", "Oganesson"},
    };
    ASSERT_EQ(shippedLines().size(), 118u);
    // The whole line is compared, so an extra field or a changed value anywhere fails. cases[n -
    // 113] pairs element 113 with the first case.
    for (int n = 113; n <= 118; ++n) {
        SCOPED_TRACE(n);
        const Case& c = cases[n - 113];
        const std::vector<std::string>& line = shippedLines()[static_cast<std::size_t>(n - 1)];
        const std::vector<std::string> expected = {
            std::to_string(n), c.czechName, c.symbol, c.mass, "-", "-", "-", c.name, "-", "-"};
        EXPECT_EQ(line, expected);
    }
}

TEST(ElementTable, TheNameLineAlsoGivesTheSymbolOfTheTablesCell) {
    // The name column is checked against shownValue for every element except 104 and 105, whose
    // names also carry a second symbol in parentheses.
    for (const ElementSources& element : sources()) {
        const int n = element.atomicNumber;
        const std::string& name = shippedLines()[static_cast<std::size_t>(n - 1)][7];
        if (n == 104) {
            EXPECT_EQ(name, "Rutherfordium (Ku)");
        } else if (n == 105) {
            EXPECT_EQ(name, "Dubnium (Ha)");
        } else {
            EXPECT_EQ(name, tools::shownValue(element, ElementField::name));
        }
    }
}

}  // namespace
