// The periodic table's cells and the element box in words.

#include "ptable/element_speech.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/scratch_directory.h"
#include "tests/support/test_host.h"

namespace {

// Without the names learnt, a cell says its symbol as the table shows it, its
// number, and its place in the table.
TEST(SpokenCell, GroupAndPeriodFromTheTable) {
    testing_support::MachineFixture machine;
    ptable::resetElementNames();
    struct Case {
        int atomicNumber;
        const char* said;
    };
    const Case cases[] = {
        {1, "H, 1, group 1, period 1"},
        {2, "He, 2, group 18, period 1"},
        {26, "Fe, 26, group 8, period 4"},
        {57, "La, 57, group 3, period 6"},
        {58, "Ce, 58, lanthanide, period 6"},
        {71, "Lu, 71, lanthanide, period 6"},
        {90, "Th, 90, actinide, period 7"},
        {104, "Ku, 104, group 4, period 7"},  // the symbol the table draws
        {112, "112, group 12, period 7"},     // a cell without a symbol
        {0, ""},
        {113, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ptable::spokenCell(c.atomicNumber), c.said) << c.atomicNumber;
}

// The names come from the records of the element data file as the element box
// reads them: the first line of an atomic number, read from its whole field.
TEST(SpokenCell, NamesFromTheFirstLineOfEachNumber) {
    testing_support::MachineFixture machine;
    testing_support::ScratchDirectory directory{"element-names"};
    std::FILE* file = std::fopen("prvkyus.dat", "wb");
    std::fputs("2|a|He|4|1|2|-|Helium|1|0\n  26|b|Fe|56|1|2|-|Iron|1|0\n2|c|Xx|4|1|2|-|Other|1|0\n", file);
    std::fclose(file);
    ptable::learnElementNames();
    EXPECT_TRUE(ptable::elementNamesLearnt());
    EXPECT_EQ(ptable::spokenCell(2), "Helium, He, 2, group 18, period 1");
    EXPECT_EQ(ptable::spokenCell(26), "Iron, Fe, 26, group 8, period 4");
    EXPECT_EQ(ptable::spokenCell(1), "H, 1, group 1, period 1");  // no line of its own
    ptable::resetElementNames();
    EXPECT_FALSE(ptable::elementNamesLearnt());
    EXPECT_EQ(ptable::spokenCell(2), "He, 2, group 18, period 1");
}

ptable::ElementRecord record(const char* name, const char* symbol, const char* mass, const char* melting,
                             const char* density, const char* states) {
    ptable::ElementRecord r;
    auto put = [](auto& slot, const char* text) { std::strncpy(slot.data(), text, slot.size() - 1); };
    put(r.name, name);
    put(r.symbol, symbol);
    put(r.atomicNumber, "99");
    put(r.atomicMass, mass);
    put(r.meltingPoint, melting);
    put(r.boilingPoint, "-");
    put(r.electronegativity, "");
    put(r.density, density);
    put(r.oxidationStates, states);
    return r;
}

TEST(SpokenElement, EveryLineWithItsLabelAndUnitsInWords) {
    struct Case {
        ptable::ElementRecord shown;
        const char* said;
    };
    const Case cases[] = {
        {record("Hydrogen", "H", "1.008", "-259.16", "0.0899", "+1,-1\n"),
         "Hydrogen, H. Atomic number 99. Relative atomic mass 1.008. Melting point -259.16 degrees Celsius. "
         "Boiling point not known. Electronegativity not known. Density 0.0899 kilograms per cubic metre. "
         "Oxidation states +1, -1."},
        // A bracketed mass is the mass number of the longest-lived isotope.
        {record("Rutherfordium (Ku)", "Rf", "[267]", "-", "-", "-\n"),
         "Rutherfordium (Ku), Rf. Atomic number 99. Mass number of the longest-lived isotope 267. Melting point not "
         "known. Boiling point not known. Electronegativity not known. Density not known. Oxidation states not "
         "known."},
        {record("", "", "[]", "  ", "7874", "0"),
         "Atomic number 99. Relative atomic mass []. Melting point not known. Boiling point not known. "
         "Electronegativity not known. Density 7874 kilograms per cubic metre. Oxidation states 0."},
    };
    for (const Case& c : cases) EXPECT_EQ(ptable::spokenElement(c.shown), c.said);
}

}  // namespace
