/*
 * Turns the table screen's view into spoken text: the edition's phrase, then, only when a property
 * colours the cells, that property with its range's lowest and highest values, joined by the
 * screenWithFocus phrase. The title adds the keys phrase after that view.
 */
#include "ptable/view_speech.h"

#include <string_view>

#include "screen/local_number.h"
#include "screen/spoken_phrases.h"
#include "screen/spoken_text.h"

namespace ptable {

namespace {

using screen::Phrase;

// Any value outside the listed properties falls back to the blocks phrase.
Phrase colouredBy(ElementProperty property) {
    switch (property) {
        case ElementProperty::meltingPoint:
            return Phrase::colouredByMeltingPoint;
        case ElementProperty::boilingPoint:
            return Phrase::colouredByBoilingPoint;
        case ElementProperty::electronegativity:
            return Phrase::colouredByElectronegativity;
        case ElementProperty::density:
            return Phrase::colouredByDensity;
        case ElementProperty::atomicMass:
            return Phrase::colouredByAtomicMass;
    }
    return Phrase::colouredByBlocks;
}

// A value of the range as it is said: a mass number without its brackets.
std::string spokenValue(std::string_view text) {
    // Only text longer than two characters and wrapped in square brackets loses them: "[209]"
    // becomes "209", while "[]" stays as it is.
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    return screen::localNumber(screen::spokenText(text));
}

}  // namespace

std::string spokenEdition(TableEdition edition) {
    return std::string(screen::phrase(edition == TableEdition::today ? Phrase::todaysTable : Phrase::periodicTable));
}

std::string spokenColouring(const TableView& view, const ValueRange& range) {
    if (!view.colouredBy) return std::string(screen::phrase(Phrase::colouredByBlocks));
    const std::string_view property = screen::phrase(colouredBy(*view.colouredBy));
    // When no cell has a known value, the property is named without a range.
    if (!range.anyKnown) return screen::phrase(Phrase::noValueKnown, {property});
    return screen::phrase(Phrase::valueRange,
                          {property, spokenValue(range.lowestText), spokenValue(range.highestText)});
}

std::string spokenView(const TableView& view, const ValueRange& range) {
    const std::string edition = spokenEdition(view.edition);
    // Block colouring goes unsaid, so the view is the edition alone.
    if (!view.colouredBy) return edition;
    return screen::phrase(Phrase::screenWithFocus, {edition, spokenColouring(view, range)});
}

std::string spokenTableTitle(const TableView& view, const ValueRange& range) {
    return screen::phrase(Phrase::screenWithFocus, {spokenView(view, range), screen::phrase(Phrase::tableKeys)});
}

}  // namespace ptable
