#include "ptable/element_speech.h"

#include <array>
#include <string_view>

#include "ptable/element_names.h"
#include "ptable/table_records.h"
#include "screen/local_number.h"
#include "screen/spoken_phrases.h"
#include "screen/spoken_text.h"

namespace ptable {

namespace {

using screen::Phrase;

// The rows of the table below the seven periods.
constexpr int lanthanideRow = 7;
constexpr int actinideRow = 8;
constexpr int lanthanidePeriod = 6;
constexpr int actinidePeriod = 7;

// The lines of the element box after its name, in words: with their value,
// and when it is not known.
struct SpokenLine {
    Phrase known;
    Phrase notKnown;
};
// clang-format off
constexpr SpokenLine spokenLines[] = {
    {Phrase::atomicNumber,       Phrase::atomicNumberNotKnown},
    {Phrase::relativeAtomicMass, Phrase::relativeAtomicMassNotKnown},
    {Phrase::meltingPoint,       Phrase::meltingPointNotKnown},
    {Phrase::boilingPoint,       Phrase::boilingPointNotKnown},
    {Phrase::electronegativity,  Phrase::electronegativityNotKnown},
    {Phrase::density,            Phrase::densityNotKnown},
    {Phrase::oxidationStates,    Phrase::oxidationStatesNotKnown},
};
// clang-format on
// A mass in brackets is the mass number of the element's longest-lived isotope.
constexpr std::size_t relativeAtomicMassLine = 1;

// The line of the box that says a property.
std::size_t lineOf(ElementProperty property) {
    switch (property) {
        case ElementProperty::atomicMass:
            return relativeAtomicMassLine;
        case ElementProperty::meltingPoint:
            return 2;
        case ElementProperty::boilingPoint:
            return 3;
        case ElementProperty::electronegativity:
            return 4;
        case ElementProperty::density:
            return 5;
    }
    return 0;
}

// Two parts of a name ("Iron, Fe"), or the one that is there.
std::string twoParts(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return screen::phrase(Phrase::twoParts, {first, second});
}

// One line of the box: its value in its phrase, or that it is not known.
std::string spokenLine(const SpokenLine& line, std::size_t index, const std::string& value) {
    if (value.empty() || value == "-") return std::string(screen::phrase(line.notKnown));
    if (index == relativeAtomicMassLine && value.size() > 2 && value.front() == '[' && value.back() == ']')
        return screen::phrase(Phrase::isotopeMassNumber, {std::string_view(value).substr(1, value.size() - 2)});
    std::string words;
    for (const char c : value) {
        words += c;
        if (c == ',') words += ' ';  // a list of oxidation states
    }
    return screen::phrase(line.known, {screen::localNumber(words)});
}

}  // namespace

std::string spokenCell(TableEdition edition, int atomicNumber) {
    const TableCell* cell = tableCell(edition, atomicNumber);
    if (cell == nullptr) return {};
    const ElementRecord* known = tableRecord(atomicNumber);
    // The symbol as the table shows it; the file's where the cell has none.
    std::string symbol = screen::spokenText(cell->symbolText);
    if (symbol.empty() && known) symbol = screen::spokenText(known->symbol.data());
    const std::string name = known ? spokenElementName(known->name.data()) : std::string();
    const std::string element = twoParts(twoParts(name, symbol), std::to_string(atomicNumber));
    if (cell->row == lanthanideRow)
        return screen::phrase(Phrase::lanthanideCell, {element, std::to_string(lanthanidePeriod)});
    if (cell->row == actinideRow)
        return screen::phrase(Phrase::actinideCell, {element, std::to_string(actinidePeriod)});
    return screen::phrase(Phrase::cellInGroup,
                          {element, std::to_string(cell->column + 1), std::to_string(cell->row + 1)});
}

std::string spokenProperty(int atomicNumber, ElementProperty property) {
    const ElementRecord* record = tableRecord(atomicNumber);
    const std::string value = record == nullptr ? std::string() : screen::spokenText(propertyText(*record, property));
    const std::size_t line = lineOf(property);
    return spokenLine(spokenLines[line], line, value);
}

std::string spokenElement(const ElementRecord& record) {
    const std::string heading =
        twoParts(spokenElementName(record.name.data()), screen::spokenText(record.symbol.data()));
    std::string words = heading.empty() ? std::string() : screen::phrase(Phrase::sentence, {heading});
    const std::array<std::string_view, std::size(spokenLines)> values{
        record.atomicNumber.data(),   record.atomicMass.data(),        record.meltingPoint.data(),
        record.boilingPoint.data(),   record.electronegativity.data(), record.density.data(),
        record.oxidationStates.data()};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!words.empty()) words += ' ';
        words += spokenLine(spokenLines[i], i, screen::spokenText(values[i]));
    }
    return words;
}

}  // namespace ptable
