/*
 * Builds one line of the element data file from an element's source values. packagedValue turns
 * raw source figures into shown text: Celsius, bracketed mass numbers, rounded numbers, and "-"
 * for none. shownValue puts any correction from elementCorrection in place of that text.
 * elementLine gathers the ten fields, with the Czech name in Kamenický bytes and the English name
 * carrying the cell symbol, checks each against its slot width and joins them with "|".
 */
#include "tools/element_line.h"

#include <string_view>

#include "ptable/element_data.h"
#include "ptable/table_cells.h"
#include "screen/kamenicky.h"
#include "tools/element_decimal.h"

namespace tools {

namespace {

// The widths of the fields, those of the element record's slots.
namespace width = ptable::fieldWidth;
// Each width is that of the record slot; the oxidation states get one less because the line feed
// is stored in their slot.
constexpr std::size_t numberWidth = width::atomicNumber, czechNameWidth = width::secondName,
                      symbolWidth = width::symbol, massWidth = width::atomicMass, meltingWidth = width::meltingPoint,
                      boilingWidth = width::boilingPoint, electronegativityWidth = width::electronegativity,
                      nameWidth = width::name, densityWidth = width::density,
                      oxidationWidth = width::oxidationStates - 1;  // the line feed takes one

// The Czech names, by atomic number.
// clang-format off
const char* const czechNames[generatedElementCount] = {
    "Vodík", "Helium", "Lithium", "Beryllium", "Bor", "Uhlík", "Dusík", "Kyslík", "Fluor", "Neon",  // 1..10
    "Sodík", "Hořčík", "Hliník", "Křemík", "Fosfor", "Síra", "Chlor", "Argon", "Draslík", "Vápník",  // 11..20
    "Skandium", "Titan", "Vanad", "Chrom", "Mangan", "Železo", "Kobalt", "Nikl", "Měď", "Zinek",  // 21..30
    "Gallium", "Germanium", "Arsen", "Selen", "Brom", "Krypton", "Rubidium", "Stroncium", "Yttrium",  // 31..39
    "Zirkonium", "Niob", "Molybden", "Technecium", "Ruthenium", "Rhodium", "Palladium", "Stříbro",  // 40..47
    "Kadmium", "Indium", "Cín", "Antimon", "Tellur", "Jod", "Xenon", "Cesium", "Baryum", "Lanthan",  // 48..57
    "Cer", "Praseodym", "Neodym", "Promethium", "Samarium", "Europium", "Gadolinium", "Terbium",  // 58..65
    "Dysprosium", "Holmium", "Erbium", "Thulium", "Ytterbium", "Lutecium", "Hafnium", "Tantal",  // 66..73
    "Wolfram", "Rhenium", "Osmium", "Iridium", "Platina", "Zlato", "Rtuť", "Thallium", "Olovo",  // 74..82
    "Bismut", "Polonium", "Astat", "Radon", "Francium", "Radium", "Aktinium", "Thorium",  // 83..90
    "Protaktinium", "Uran", "Neptunium", "Plutonium", "Americium", "Curium", "Berkelium",  // 91..97
    "Kalifornium", "Einsteinium", "Fermium", "Mendelevium", "Nobelium", "Lawrencium",  // 98..103
    "Rutherfordium", "Dubnium", "Seaborgium", "Bohrium", "Hassium", "Meitnerium", "Darmstadtium",  // 104..110
    "Roentgenium", "Kopernicium", "Nihonium", "Flerovium", "Moscovium", "Livermorium", "Tennessin",  // 111..117
    "Oganesson",  // 118
};
// clang-format on

std::string toKamenickyText(const std::string& utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        std::size_t length = 1;
        // Decodes one UTF-8 sequence: a lead of 0xE0 or above starts three bytes, 0xC0 or above
        // two, and anything lower is taken as one byte. For ř, 0xC5 0x99 gives (0x05 << 6) | 0x19
        // = 0x159.
        if (lead >= 0xE0) {
            c = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            length = 3;
        } else if (lead >= 0xC0) {
            c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            length = 2;
        }
        const std::uint8_t byte = screen::kamenickyByte(c);
        // A zero byte stops the generator. Otherwise each letter becomes exactly one byte, so the
        // later width check counts letters.
        if (byte == 0) failElementData("a letter outside the Kamenický code page in " + utf8);
        bytes += static_cast<char>(byte);
        i += length;
    }
    return bytes;
}

std::string checkedText(const std::string& text, std::size_t width, const char* what, int atomicNumber) {
    // An empty text stops the generator, so an unknown value must arrive as "-". The width is
    // counted in bytes.
    if (text.empty()) failElementData(std::string("no ") + what + " for element " + std::to_string(atomicNumber));
    if (text.size() > width) failElementData(std::string(what) + " too wide: " + text);
    return text;
}

std::string number(const std::string& text, std::size_t width) {
    if (text.empty()) return "-";
    const Decimal d = parseDecimal(text);
    // Keeps as many of the written decimals as the width holds, so 2.20 in a four-wide field stays
    // "2.20".
    return fittedDecimal(d, d.scale, width);
}

std::string temperature(const std::string& kelvin, const std::string& bodrKelvin, std::size_t width) {
    // The first kelvin figure wins; bodr's is used only when that one is empty, and "-" is shown
    // when both are.
    const std::string& chosen = kelvin.empty() ? bodrKelvin : kelvin;
    return chosen.empty() ? "-" : celsiusOfKelvin(chosen, width);
}

// The mass; a whole number is the mass number of the longest-lived isotope
// and is shown in brackets, "[226]".
std::string mass(const std::string& bodrMass) {
    // A figure without a point is bracketed unrounded, and its width is checked only later in
    // elementLine. An empty figure reaches number and becomes "-".
    if (!bodrMass.empty() && bodrMass.find('.') == std::string::npos) return "[" + bodrMass + "]";
    return number(bodrMass, massWidth);
}

// Today's name; where the table's cell shows another symbol than today's (the
// names in use when the table was drawn), that symbol follows in brackets,
// "Rutherfordium (Ku)". An element the table has no cell for keeps its name.
std::string nameWithCellSymbol(const ElementSources& element) {
    const std::string name = shownValue(element, ElementField::name);
    const ptable::TableCell* cell = ptable::tableCell(ptable::TableEdition::original, element.atomicNumber);
    if (cell == nullptr) return name;
    // The cell symbol may carry padding spaces, which are trimmed before comparing.
    std::string_view cellSymbol = cell->symbolText;
    while (!cellSymbol.empty() && cellSymbol.front() == ' ') cellSymbol.remove_prefix(1);
    while (!cellSymbol.empty() && cellSymbol.back() == ' ') cellSymbol.remove_suffix(1);
    // Compares against the shown symbol, so a symbol correction also decides whether the bracket
    // appears. The bracketed name must still fit nameWidth in elementLine.
    if (cellSymbol.empty() || cellSymbol == shownValue(element, ElementField::symbol)) return name;
    return name + " (" + std::string(cellSymbol) + ")";
}

}  // namespace

std::string packagedValue(const ElementSources& element, ElementField field) {
    // Symbol and name pass through unchanged and may be empty; the numeric fields are turned into
    // shown text here.
    switch (field) {
        case ElementField::symbol:
            return element.symbol;
        case ElementField::name:
            return element.name;
        case ElementField::mass:
            return mass(element.mass);
        case ElementField::meltingPoint:
            return temperature(element.meltingKelvin, element.bodrMeltingKelvin, meltingWidth);
        case ElementField::boilingPoint:
            return temperature(element.boilingKelvin, element.bodrBoilingKelvin, boilingWidth);
        case ElementField::electronegativity:
            return number(element.electronegativity, electronegativityWidth);
        case ElementField::density:
            return number(element.density, densityWidth);
        case ElementField::oxidationStates:
            return element.oxidationStates.empty() ? "-" : element.oxidationStates;
    }
    // Reached only for a field value outside the listed enumerators.
    return "-";
}

std::string shownValue(const ElementSources& element, ElementField field) {
    const ElementCorrection* correction = elementCorrection(element.atomicNumber, field);
    // A correction replaces the packaged value whole, "-" included, and gets no rounding or
    // fitting of its own.
    return correction != nullptr ? correction->value : packagedValue(element, field);
}

std::string elementLine(const ElementSources& element) {
    const int n = element.atomicNumber;
    // Every field, corrections included, goes through checkedText, so an empty or too-wide
    // correction stops the generator. czechNames is indexed by n - 1, so n must lie between 1 and
    // generatedElementCount.
    const std::string fields[] = {
        checkedText(std::to_string(n), numberWidth, "number", n),
        checkedText(toKamenickyText(czechNames[n - 1]), czechNameWidth, "Czech name", n),
        checkedText(shownValue(element, ElementField::symbol), symbolWidth, "symbol", n),
        checkedText(shownValue(element, ElementField::mass), massWidth, "mass", n),
        checkedText(shownValue(element, ElementField::meltingPoint), meltingWidth, "melting point", n),
        checkedText(shownValue(element, ElementField::boilingPoint), boilingWidth, "boiling point", n),
        checkedText(shownValue(element, ElementField::electronegativity), electronegativityWidth, "electronegativity",
                    n),
        checkedText(nameWithCellSymbol(element), nameWidth, "name", n),
        checkedText(shownValue(element, ElementField::density), densityWidth, "density", n),
        checkedText(shownValue(element, ElementField::oxidationStates), oxidationWidth, "oxidation states", n),
    };
    std::string line;
    // Separators go only between fields: ten fields give nine "|" and no trailing one.
    for (const std::string& field : fields) line += (line.empty() ? "" : "|") + field;
    return line;
}

}  // namespace tools
