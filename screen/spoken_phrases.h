#pragma once
// The fixed phrases the program says (screen/announce.h), in one table
// (screen/spoken_phrase_texts.h): each a whole English text, with numbered
// places ({1}, {2}, ...) for what it says of the screen, said in the language
// in use. What the screens show (a menu's entries, a box's lines, a record of
// the list) is said as it is drawn or from the same text (screen/spoken_text.h);
// the device-error box says its own words.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace screen {

enum class Phrase : std::uint8_t {
    // How any screen is put into words.
    screenWithFocus,
    placeInList,
    boxClosesOnKey,
    warningBox,
    twoParts,
    sentence,
    space,
    insertMode,
    overwriteMode,
    endOfProgram,
    // The names of the screens.
    mainMenu,
    periodicTable,
    elementDescription,
    organicSubstances,
    structuralFormula,
    // The substance list, its search and the formula screen.
    searchPrompt,
    found,
    formulaShown,
    noFormula,
    noFormulaFor,
    // The periodic table's cells and the element box.
    cellInGroup,
    lanthanideCell,
    actinideCell,
    atomicNumber,
    atomicNumberNotKnown,
    relativeAtomicMass,
    relativeAtomicMassNotKnown,
    isotopeMassNumber,
    meltingPoint,
    meltingPointNotKnown,
    boilingPoint,
    boilingPointNotKnown,
    electronegativity,
    electronegativityNotKnown,
    density,
    densityNotKnown,
    oxidationStates,
    oxidationStatesNotKnown,
    // The periodic table's edition and colouring, and the keys that switch them.
    tableKeys,
    todaysTable,
    colouredByBlocks,
    colouredByMeltingPoint,
    colouredByBoilingPoint,
    colouredByElectronegativity,
    colouredByDensity,
    colouredByAtomicMass,
    valueRange,
    noValueKnown,
};

// A phrase in the language in use as it stands, its places unfilled.
std::string_view phrase(Phrase which);

// A phrase in the language in use with its places filled: {1} by the first
// value, {2} by the second, and so on up to {9}; a place without a value
// stays empty.
std::string phrase(Phrase which, std::initializer_list<std::string_view> values);

}  // namespace screen
