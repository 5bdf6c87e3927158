/*
 * Gives each Phrase its English text and a note for translators, in one constexpr array that
 * phrase() in screen/spoken_phrases.cpp indexes by the enumerator's value. Nothing looks a row up
 * by searching, so the row order must match the enum's declaration order exactly, and the
 * static_assert at the end checks this when the code is built. The texts keep their numbered
 * places as written; filledIn replaces them later with the values a caller passes.
 */
#pragma once
// The table of the fixed phrases the program says (screen/spoken_phrases.h):
// for each phrase its whole English text, the key of its translation in the
// catalogues (context "said"), and a note for the translators on where it is
// said and what each of its numbered places holds, which the catalogues'
// template carries (tools/list_data_texts).

#include <cstddef>
#include <iterator>

#include "screen/spoken_phrases.h"

namespace screen {

// One row of the table, read through phraseTexts[value of phrase].
struct PhraseText {
    // Must equal the row's own index; inOrderOfTheirNames rejects the build otherwise.
    Phrase phrase;
    // Passed to language::tr as the text to look up under the context "said". Every {n} in it
    // needs a matching value at the calls that fill it, since filledIn leaves an unmatched place
    // empty.
    const char* text;
    // phrase() uses only text, never note; changing a note leaves what is said unchanged.
    const char* note;
};

// clang-format off
inline constexpr PhraseText phraseTexts[] = {
    {Phrase::screenWithFocus,             "{1}. {2}",
     "A screen as it appears: {1} its name or message, {2} what has the focus ('Main menu. Periodic table, 1 of 4')."},
    {Phrase::placeInList,                 "{1}, {2} of {3}",
     "An entry of a menu or list: {1} the entry, {2} its place, {3} how many there are ('caffeine, 60 of 179')."},
    {Phrase::boxClosesOnKey,              "{1} Press any key to continue.",
     "A box: {1} its text, a sentence; then how it closes."},
    {Phrase::warningBox,                  "Warning! {1}",
     "A warning box: {1} its lines."},
    {Phrase::twoParts,                    "{1}, {2}",
     "{1} an element's name, {2} its symbol ('Iron, Fe'); or {1} those, {2} its atomic number."},
    {Phrase::sentence,                    "{1}.",
     "{1} words said as a sentence."},
    {Phrase::space,                       "space",
     "A blank typed or passed over in the search field."},
    {Phrase::insertMode,                  "Insert",
     "The search field's typing mode after Ins: new letters go in before the old."},
    {Phrase::overwriteMode,               "Overwrite",
     "The search field's typing mode after Ins: new letters replace the old."},
    {Phrase::endOfProgram,                "End of Elemarium.",
     "Said as the program ends."},

    {Phrase::mainMenu,                    "Main menu",
     "The main menu's name, also the screen's name on the web page."},
    {Phrase::periodicTable,               "Periodic table",
     "The table screen's name."},
    {Phrase::elementDescription,          "Element description",
     "The element box's name."},
    {Phrase::organicSubstances,           "Organic substances",
     "The substance list's name."},
    {Phrase::structuralFormula,           "Structural formula",
     "The formula screen's name."},

    {Phrase::searchPrompt,                "Search: type the beginning of a name, then press Enter. Esc cancels.",
     "Said as the search field opens."},
    {Phrase::found,                       "Found: {1}",
     "The search's result: {1} the substance found and its place in the list."},
    {Phrase::formulaShown,                "{1}. Press any key to return to the list.",
     "The formula screen: {1} the drawing's title."},
    {Phrase::noFormula,                   "No formula is drawn. Press any key to return to the list.",
     "The formula screen of a substance without a drawing."},
    {Phrase::noFormulaFor,                "No formula is drawn for {1}. Press any key to return to the list.",
     "The formula screen of a substance without a drawing: {1} the substance's name."},

    {Phrase::cellInGroup,                 "{1}, group {2}, period {3}",
     "A cell of the table: {1} the element ('Iron, Fe, 26'), {2} its group (1 to 18), {3} its period."},
    {Phrase::lanthanideCell,              "{1}, lanthanide, period {2}",
     "A cell of the lanthanides' row: {1} the element, {2} its period."},
    {Phrase::actinideCell,                "{1}, actinide, period {2}",
     "A cell of the actinides' row: {1} the element, {2} its period."},
    {Phrase::atomicNumber,                "Atomic number {1}.",
     "The element box: {1} the atomic number."},
    {Phrase::atomicNumberNotKnown,        "Atomic number not known.",
     "The element box, the value missing."},
    {Phrase::relativeAtomicMass,          "Relative atomic mass {1}.",
     "The element box: {1} the relative atomic mass, written as the data file writes it (1.008)."},
    {Phrase::relativeAtomicMassNotKnown,  "Relative atomic mass not known.",
     "The element box, the value missing."},
    {Phrase::isotopeMassNumber,           "Mass number of the longest-lived isotope {1}.",
     "The element box, for a mass shown in brackets: {1} the mass number."},
    {Phrase::meltingPoint,                "Melting point {1} degrees Celsius.",
     "The element box: {1} the melting point in degrees Celsius, as the data file writes it (-38.83)."},
    {Phrase::meltingPointNotKnown,        "Melting point not known.",
     "The element box, the value missing."},
    {Phrase::boilingPoint,                "Boiling point {1} degrees Celsius.",
     "The element box: {1} the boiling point in degrees Celsius, as the data file writes it."},
    {Phrase::boilingPointNotKnown,        "Boiling point not known.",
     "The element box, the value missing."},
    {Phrase::electronegativity,           "Electronegativity {1}.",
     "The element box: {1} the electronegativity, as the data file writes it (1.83)."},
    {Phrase::electronegativityNotKnown,   "Electronegativity not known.",
     "The element box, the value missing."},
    {Phrase::density,                     "Density {1} kilograms per cubic metre.",
     "The element box: {1} the density in kilograms per cubic metre, as the data file writes it."},
    {Phrase::densityNotKnown,             "Density not known.",
     "The element box, the value missing."},
    {Phrase::oxidationStates,             "Oxidation states {1}.",
     "The element box: {1} the oxidation states ('+3, +2')."},
    {Phrase::oxidationStatesNotKnown,     "Oxidation states not known.",
     "The element box, the value missing."},

    {Phrase::tableKeys,                   "T switches the table, C the colouring",
     "The table screen's keys: T and C are the keys themselves."},
    {Phrase::todaysTable,                 "Today's table, 118 elements",
     "The name of the table of today's 118 elements, beside the program's original one."},
    {Phrase::colouredByBlocks,            "Coloured by blocks",
     "The table's colouring: the s, p, d and f blocks."},
    {Phrase::colouredByMeltingPoint,      "Coloured by melting point in degrees Celsius",
     "The table's colouring."},
    {Phrase::colouredByBoilingPoint,      "Coloured by boiling point in degrees Celsius",
     "The table's colouring."},
    {Phrase::colouredByElectronegativity, "Coloured by electronegativity",
     "The table's colouring."},
    {Phrase::colouredByDensity,           "Coloured by density in kilograms per cubic metre",
     "The table's colouring."},
    {Phrase::colouredByAtomicMass,        "Coloured by relative atomic mass",
     "The table's colouring."},
    {Phrase::valueRange,                  "{1}, from {2} to {3}",
     "The table's colouring and its legend: {1} the colouring, {2} its lowest value, {3} its highest."},
    {Phrase::noValueKnown,                "{1}, no value known",
     "The table's colouring where no element has a value: {1} the colouring."},
};
// clang-format on

constexpr bool inOrderOfTheirNames() {
    // Checks each row against its position, one by one: for example, row 20 must hold
    // Phrase::cellInGroup, the enum's 21st name, whose value is 20.
    for (std::size_t i = 0; i < std::size(phraseTexts); ++i) {
        if (static_cast<std::size_t>(phraseTexts[i].phrase) != i) return false;
    }
    // The loop alone would accept a table that stops early, so the row count is also compared with
    // the last name's value plus one: noValueKnown is 47, so the table needs 48 rows. A name added
    // after noValueKnown needs this comparison to name it instead.
    return static_cast<std::size_t>(Phrase::noValueKnown) + 1 == std::size(phraseTexts);
}
// phrase() does no bounds or order check of its own, so any row added, dropped or moved out of
// step with the enum stops the build here.
static_assert(inOrderOfTheirNames(), "one text for each phrase, in the order of the names");

}  // namespace screen
