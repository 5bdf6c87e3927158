#include "screen/spoken_phrases.h"

#include <cstddef>

namespace screen {

namespace {

struct PhraseText {
    Phrase phrase;
    const char* text;
};

// clang-format off
constexpr PhraseText phraseTexts[] = {
    {Phrase::screenWithFocus,            "{1}. {2}"},                          // the screen's name or message, its focus
    {Phrase::placeInList,                "{1}, {2} of {3}"},                   // an entry, its place, the count
    {Phrase::boxClosesOnKey,             "{1} Press any key to continue."},    // a box's text
    {Phrase::warningBox,                 "Warning! {1}"},                      // the warning's lines
    {Phrase::twoParts,                   "{1}, {2}"},                          // a name and a symbol, or those and a number
    {Phrase::sentence,                   "{1}."},
    {Phrase::space,                      "space"},                             // a blank typed or passed over
    {Phrase::insertMode,                 "Insert"},
    {Phrase::overwriteMode,              "Overwrite"},
    {Phrase::endOfProgram,               "End of Elemarium."},

    {Phrase::mainMenu,                   "Main menu"},
    {Phrase::periodicTable,              "Periodic table"},
    {Phrase::elementDescription,         "Element description"},
    {Phrase::organicSubstances,          "Organic substances"},
    {Phrase::structuralFormula,          "Structural formula"},

    {Phrase::searchPrompt,               "Search: type the beginning of a name, then press Enter. Esc cancels."},
    {Phrase::found,                      "Found: {1}"},                        // the record and its place
    {Phrase::formulaShown,               "{1}. Press any key to return to the list."},  // the drawing's title
    {Phrase::noFormula,                  "No formula is drawn. Press any key to return to the list."},
    {Phrase::noFormulaFor,               "No formula is drawn for {1}. Press any key to return to the list."},

    {Phrase::cellInGroup,                "{1}, group {2}, period {3}"},        // the element, its place
    {Phrase::lanthanideCell,             "{1}, lanthanide, period {2}"},
    {Phrase::actinideCell,               "{1}, actinide, period {2}"},
    {Phrase::atomicNumber,               "Atomic number {1}."},
    {Phrase::atomicNumberNotKnown,       "Atomic number not known."},
    {Phrase::relativeAtomicMass,         "Relative atomic mass {1}."},
    {Phrase::relativeAtomicMassNotKnown, "Relative atomic mass not known."},
    {Phrase::isotopeMassNumber,          "Mass number of the longest-lived isotope {1}."},
    {Phrase::meltingPoint,               "Melting point {1} degrees Celsius."},
    {Phrase::meltingPointNotKnown,       "Melting point not known."},
    {Phrase::boilingPoint,               "Boiling point {1} degrees Celsius."},
    {Phrase::boilingPointNotKnown,       "Boiling point not known."},
    {Phrase::electronegativity,          "Electronegativity {1}."},
    {Phrase::electronegativityNotKnown,  "Electronegativity not known."},
    {Phrase::density,                    "Density {1} kilograms per cubic metre."},
    {Phrase::densityNotKnown,            "Density not known."},
    {Phrase::oxidationStates,            "Oxidation states {1}."},
    {Phrase::oxidationStatesNotKnown,    "Oxidation states not known."},

    {Phrase::tableKeys,                  "T switches the table, C the colouring"},
    {Phrase::todaysTable,                "Today's table, 118 elements"},
    {Phrase::colouredByBlocks,           "Coloured by blocks"},
    {Phrase::colouredByMeltingPoint,     "Coloured by melting point in degrees Celsius"},
    {Phrase::colouredByBoilingPoint,     "Coloured by boiling point in degrees Celsius"},
    {Phrase::colouredByElectronegativity, "Coloured by electronegativity"},
    {Phrase::colouredByDensity,          "Coloured by density in kilograms per cubic metre"},
    {Phrase::colouredByAtomicMass,       "Coloured by relative atomic mass"},
    {Phrase::valueRange,                 "{1}, from {2} to {3}"},              // the colouring, its lowest and highest value
    {Phrase::noValueKnown,               "{1}, no value known"},               // the colouring
};
// clang-format on

constexpr bool inOrderOfTheirNames() {
    for (std::size_t i = 0; i < std::size(phraseTexts); ++i) {
        if (static_cast<std::size_t>(phraseTexts[i].phrase) != i) return false;
    }
    return static_cast<std::size_t>(Phrase::noValueKnown) + 1 == std::size(phraseTexts);
}
static_assert(inOrderOfTheirNames(), "one text for each phrase, in the order of the names");

}  // namespace

std::string_view phrase(Phrase which) { return phraseTexts[static_cast<std::size_t>(which)].text; }

std::string phrase(Phrase which, std::initializer_list<std::string_view> values) {
    const std::string_view text = phrase(which);
    std::string words;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A place: a digit 1..9 in braces.
        if (text[at] == '{' && at + 2 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9' &&
            text[at + 2] == '}') {
            const auto place = static_cast<std::size_t>(text[at + 1] - '1');
            if (place < values.size()) words += values.begin()[place];
            at += 2;
            continue;
        }
        words += text[at];
    }
    return words;
}

}  // namespace screen
