#include "ptable/element_speech.h"

#include <array>
#include <cstring>
#include <string_view>

#include "platform/speech.h"
#include "ptable/table_cells.h"
#include "screen/spoken_text.h"

namespace ptable {

namespace {

struct ElementName {
    std::string name;
    std::string symbol;
};

struct ElementNames {
    std::array<ElementName, elementCount + 1> byNumber;  // by atomic number; 0 unused
};

ElementNames names;

// The rows of the table below the seven periods.
constexpr int lanthanideRow = 7;
constexpr int actinideRow = 8;
constexpr int lanthanidePeriod = 6;
constexpr int actinidePeriod = 7;

// The lines of the element box after its name, in words.
struct SpokenLine {
    const char* label;
    const char* unit;  // after the value; empty for none
};
// clang-format off
constexpr SpokenLine spokenLines[] = {
    {"Atomic number",        ""},
    {"Relative atomic mass", ""},
    {"Melting point",        "degrees Celsius"},
    {"Boiling point",        "degrees Celsius"},
    {"Electronegativity",    ""},
    {"Density",              "kilograms per cubic metre"},
    {"Oxidation states",     ""},
};
// clang-format on
constexpr const char* notKnown = "not known";
// A mass in brackets is the mass number of the element's longest-lived isotope.
constexpr const char* isotopeMassLabel = "Mass number of the longest-lived isotope";
constexpr std::size_t relativeAtomicMassLine = 1;

// One line of the box: its label, then its value with its unit, or that it
// is not known.
std::string spokenLine(const SpokenLine& line, std::size_t index, std::string value) {
    if (value.empty() || value == "-") return std::string(line.label) + " " + notKnown;
    if (index == relativeAtomicMassLine && value.size() > 2 && value.front() == '[' && value.back() == ']')
        return std::string(isotopeMassLabel) + " " + value.substr(1, value.size() - 2);
    std::string words = std::string(line.label) + " ";
    for (const char c : value) {
        words += c;
        if (c == ',') words += ' ';  // a list of oxidation states
    }
    if (*line.unit != '\0') words += std::string(" ") + line.unit;
    return words;
}

}  // namespace

void learnElementNames() {
    if (!platform::speechWanted()) return;
    names = ElementNames{};
    platform::TextFile file = platform::openTextFile(elementDataFileName);
    if (!file.isOpen()) return;
    std::array<char, elementLineLength + 1> buffer{};
    while (platform::readLine(file, buffer)) {
        const LineFields line = splitElementLine(std::string_view(buffer.data(), std::strlen(buffer.data())));
        const int number = leadingNumber(line.fields[0]);
        if (number < 1 || number > elementCount) continue;
        ElementName& element = names.byNumber[static_cast<std::size_t>(number)];
        // As the element box shows them: cut to their slots.
        element.symbol = screen::spokenText(line.fields[2].substr(0, fieldWidth::symbol));
        element.name = screen::spokenText(line.fields[7].substr(0, fieldWidth::name));
    }
    platform::closeFile(file);
}

std::string spokenCell(int atomicNumber) {
    const TableCell* cell = tableCell(atomicNumber);
    if (cell == nullptr) return {};
    const ElementName& known = names.byNumber[static_cast<std::size_t>(atomicNumber)];
    std::string words;
    if (!known.name.empty()) words = known.name + ", ";
    // The symbol as the table shows it; the file's where the cell has none.
    std::string symbol = screen::spokenText(cell->symbolText);
    if (symbol.empty()) symbol = known.symbol;
    if (!symbol.empty()) words += symbol + ", ";
    words += std::to_string(atomicNumber) + ", ";
    if (cell->row == lanthanideRow) return words + "lanthanide, period " + std::to_string(lanthanidePeriod);
    if (cell->row == actinideRow) return words + "actinide, period " + std::to_string(actinidePeriod);
    return words + "group " + std::to_string(cell->column + 1) + ", period " + std::to_string(cell->row + 1);
}

std::string spokenElement(const ElementRecord& record) {
    std::string heading = screen::spokenText(record.name.data());
    const std::string symbol = screen::spokenText(record.symbol.data());
    if (!symbol.empty()) heading += (heading.empty() ? "" : ", ") + symbol;
    std::string words = heading.empty() ? "" : heading + ".";
    const std::array<std::string_view, std::size(spokenLines)> values{
        record.atomicNumber.data(),   record.atomicMass.data(),        record.meltingPoint.data(),
        record.boilingPoint.data(),   record.electronegativity.data(), record.density.data(),
        record.oxidationStates.data()};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!words.empty()) words += ' ';
        words += spokenLine(spokenLines[i], i, screen::spokenText(values[i])) + ".";
    }
    return words;
}

void resetElementNames() { names = ElementNames{}; }

}  // namespace ptable
