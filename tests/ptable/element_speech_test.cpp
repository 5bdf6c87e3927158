// The periodic table's cells and the element box in words.

#include "ptable/element_speech.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ptable/table_records.h"
#include "ptable/view_speech.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/test_host.h"

namespace {

using ptable::TableEdition;

// Without the records read, a cell says its symbol as the table shows it, its
// number, and its place in the table.
TEST(SpokenCell, GroupAndPeriodFromTheTable) {
    testing_support::MachineFixture machine;
    // Read records are held between calls, so they are cleared first and every cell here takes the
    // symbol-only form.
    ptable::resetTableRecords();
    struct Case {
        TableEdition edition;
        int atomicNumber;
        const char* said;
    };
    // Number 0 and any number past the edition's last cell, 113 in the original and 119 today,
    // give an empty string. 104 is said as Ku in the original and Rf today, and 112 has no symbol
    // in the original.
    const Case cases[] = {
        {TableEdition::original, 1, "H, 1, group 1, period 1"},
        {TableEdition::original, 2, "He, 2, group 18, period 1"},
        {TableEdition::original, 26, "Fe, 26, group 8, period 4"},
        {TableEdition::original, 57, "La, 57, group 3, period 6"},
        {TableEdition::original, 58, "Ce, 58, lanthanide, period 6"},
        {TableEdition::original, 71, "Lu, 71, lanthanide, period 6"},
        {TableEdition::original, 90, "Th, 90, actinide, period 7"},
        {TableEdition::original, 104, "Ku, 104, group 4, period 7"},  // the symbol the table draws
        {TableEdition::original, 112, "112, group 12, period 7"},     // a cell without a symbol
        {TableEdition::original, 0, ""},
        {TableEdition::original, 113, ""},
        // Today's symbols, and period 7 to group 18.
        {TableEdition::today, 104, "Rf, 104, group 4, period 7"},
        {TableEdition::today, 112, "Cn, 112, group 12, period 7"},
        {TableEdition::today, 113, "Nh, 113, group 13, period 7"},
        {TableEdition::today, 118, "Og, 118, group 18, period 7"},
        {TableEdition::today, 58, "Ce, 58, lanthanide, period 6"},
        {TableEdition::today, 119, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ptable::spokenCell(c.edition, c.atomicNumber), c.said) << c.atomicNumber;
}

// The names come from the records of the element data file as the element box
// reads them: the first line of an atomic number, read from its whole field.
TEST(SpokenCell, NamesFromTheFirstLineOfEachNumber) {
    testing_support::MachineFixture machine;
    testing_support::ScratchDirectory directory{"element-names"};
    std::FILE* file = std::fopen("prvkyus.dat", "wb");
    // Number 2 has two lines and only the first, Helium, is used. Iron's number has leading blanks
    // and still matches 26. Hydrogen has no line, so cell 1 keeps the symbol-only form.
    std::fputs("2|a|He|4|1|2|-|Helium|1|0\n  26|b|Fe|56|1|2|-|Iron|1|0\n2|c|Xx|4|1|2|-|Other|1|0\n", file);
    std::fclose(file);
    // Reads the file into records that are held until resetTableRecords; a spoken cell then puts
    // the record's name before the symbol.
    ptable::readTableRecords();
    EXPECT_TRUE(ptable::tableRecordsRead());
    EXPECT_EQ(ptable::spokenCell(TableEdition::original, 2), "Helium, He, 2, group 18, period 1");
    EXPECT_EQ(ptable::spokenCell(TableEdition::original, 26), "Iron, Fe, 26, group 8, period 4");
    EXPECT_EQ(ptable::spokenCell(TableEdition::original, 1), "H, 1, group 1, period 1");  // no line of its own
    // Dropping the records returns every cell to the symbol-only form.
    ptable::resetTableRecords();
    EXPECT_FALSE(ptable::tableRecordsRead());
    EXPECT_EQ(ptable::spokenCell(TableEdition::original, 2), "He, 2, group 18, period 1");
}

// A coloured table says the cell's value after it, as the element box's line says it.
TEST(SpokenProperty, TheValueAsTheBoxSaysIt) {
    testing_support::MachineFixture machine;
    testing_support::ScratchDirectory directory{"element-values"};
    // Iron's values are plain numbers. Element 118 has a bracketed mass and "-" for the rest, said
    // as the mass number of the longest-lived isotope and as not known.
    std::FILE* file = std::fopen("prvkyus.dat", "wb");
    std::fputs(
        "26|b|Fe|55.845|1538|2861|1.83|Iron|7874|+3,+2\n"
        "118|Oganesson|Og|[294]|-|-|-|Oganesson|-|-\n",
        file);
    std::fclose(file);
    // The records are read once here and used for every case below.
    ptable::readTableRecords();
    using ptable::ElementProperty;
    struct Case {
        int atomicNumber;
        ElementProperty property;
        const char* said;
    };
    const Case cases[] = {
        {26, ElementProperty::electronegativity, "Electronegativity 1.83."},
        {26, ElementProperty::meltingPoint, "Melting point 1538 degrees Celsius."},
        {26, ElementProperty::boilingPoint, "Boiling point 2861 degrees Celsius."},
        {26, ElementProperty::density, "Density 7874 kilograms per cubic metre."},
        {26, ElementProperty::atomicMass, "Relative atomic mass 55.845."},
        {118, ElementProperty::atomicMass, "Mass number of the longest-lived isotope 294."},
        {118, ElementProperty::density, "Density not known."},
        {1, ElementProperty::meltingPoint, "Melting point not known."},  // no line for it
    };
    for (const Case& c : cases) EXPECT_EQ(ptable::spokenProperty(c.atomicNumber, c.property), c.said);
    // Cleared so that later tests start without these records.
    ptable::resetTableRecords();
}

// Builds a record for spokenElement with a fixed atomic number of 99, a boiling point of "-" and
// an empty electronegativity; both of the last two are said as not known.
ptable::ElementRecord record(const char* name, const char* symbol, const char* mass, const char* melting,
                             const char* density, const char* states) {
    ptable::ElementRecord r;
    // Copies at most one character fewer than the slot holds, leaving the slot's last byte as it
    // was.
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

// Each record line is said with its label: a known value comes with its unit, and "-" or a blank
// field is said as not known.
TEST(SpokenElement, EveryLineWithItsLabelAndUnitsInWords) {
    struct Case {
        ptable::ElementRecord shown;
        const char* said;
    };
    // The oxidation states "+1,-1\n" are said with a blank after each comma and without the line
    // feed.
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
    // An empty name and symbol leave out the opening "name, symbol.". "[]" holds no number and is
    // said as written, blanks alone are said as not known, and "0" is said as 0.
    for (const Case& c : cases) EXPECT_EQ(ptable::spokenElement(c.shown), c.said);
}

// The table's edition and colouring in words, with the range of its values.
TEST(SpokenView, TheEditionTheColouringAndItsRange) {
    using ptable::ElementProperty;
    // Mass texts as the file writes them; the highest is a bracketed mass number, said without its
    // brackets.
    ptable::ValueRange masses;
    masses.anyKnown = true;
    masses.lowestText = "1.008";
    masses.highestText = "[294]";
    // Default-constructed, it stands for a colouring with no value known.
    const ptable::ValueRange nothingKnown;
    struct Case {
        ptable::TableView view;
        // A reference; both ranges are locals that outlive the loop below.
        const ptable::ValueRange& range;
        const char* viewSaid;
        const char* titleSaid;
    };
    const Case cases[] = {
        {{TableEdition::original, std::nullopt},
         nothingKnown,
         "Periodic table",
         "Periodic table. T switches the table, C the colouring"},
        {{TableEdition::today, std::nullopt},
         nothingKnown,
         "Today's table, 118 elements",
         "Today's table, 118 elements. T switches the table, C the colouring"},
        // A mass number is said without its brackets.
        {{TableEdition::today, ElementProperty::atomicMass},
         masses,
         "Today's table, 118 elements. Coloured by relative atomic mass, from 1.008 to 294",
         "Today's table, 118 elements. Coloured by relative atomic mass, from 1.008 to 294. T switches the table, C "
         "the colouring"},
        {{TableEdition::original, ElementProperty::density},
         nothingKnown,
         "Periodic table. Coloured by density in kilograms per cubic metre, no value known",
         "Periodic table. Coloured by density in kilograms per cubic metre, no value known. T switches the table, C "
         "the colouring"},
    };
    // The spoken title is the view's words followed by the key hint; without a colouring, the view
    // names only the edition.
    for (const Case& c : cases) {
        EXPECT_EQ(ptable::spokenView(c.view, c.range), c.viewSaid);
        EXPECT_EQ(ptable::spokenTableTitle(c.view, c.range), c.titleSaid);
    }
    // The colouring on its own: with no property chosen it is said as coloured by blocks, which
    // spokenView leaves out.
    EXPECT_EQ(ptable::spokenColouring({TableEdition::today, std::nullopt}, nothingKnown), "Coloured by blocks");
}

}  // namespace
