/*
 * Gathers, for each element 1..118, the values that bodr's elements.xml and libelemental give, as
 * decimal texts in the units of the element data file. readBodr parses the XML line by line into
 * values keyed by atomic number; readElementSources then pairs each number's bodr values with
 * libelemental's element, converting density and filtering oxidation states on the way. The bodr
 * file is read first, and Elemental::initialize runs before any get_element call. An unreadable
 * file or an element bodr lacks stops the generator through failElementData.
 */
#include "tools/element_sources.h"

#include <libelemental/table.hh>

#include <cstdlib>
#include <fstream>
#include <map>

#include "tools/element_decimal.h"

namespace tools {

namespace {

// The values bodr gives for one element, by dictionary name.
using BodrElement = std::map<std::string, std::string>;

// Reads bodr's elements.xml: one <atom> per element, one value per line, as
// <scalar ... dictRef="bo:NAME" ...>VALUE</scalar> or <label dictRef="bo:NAME" value="VALUE" />.
std::map<int, BodrElement> readBodr(const char* path) {
    std::ifstream in(path);
    if (!in) failElementData(std::string("cannot read ") + path);
    std::map<int, BodrElement> elements;
    BodrElement current;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("</atom>") != std::string::npos) {
            // An atom is kept only at its closing tag and only if it had an atomicNumber; a later
            // atom with the same number replaces the earlier one, and current is cleared either
            // way.
            if (current.count("atomicNumber")) elements[std::atoi(current["atomicNumber"].c_str())] = current;
            current.clear();
            continue;
        }
        const std::size_t ref = line.find("dictRef=\"bo:");
        if (ref == std::string::npos) continue;
        // 12 is the length of `dictRef="bo:`, so the name runs from just after that prefix to the
        // next quote.
        const std::size_t nameStart = ref + 12;
        const std::string name = line.substr(nameStart, line.find('"', nameStart) - nameStart);
        if (line.find("<label") != std::string::npos) {
            const std::size_t valueStart = line.find("value=\"");
            if (valueStart == std::string::npos) continue;
            // 7 is the length of `value="`; the value ends at the next quote.
            const std::size_t from = valueStart + 7;
            current[name] = line.substr(from, line.find('"', from) - from);
        } else {
            // For a scalar the value lies between the first '>' after the name and the next "</";
            // a line lacking either is skipped and leaves the name unset.
            const std::size_t from = line.find('>', nameStart);
            const std::size_t to = line.find("</", from);
            if (from == std::string::npos || to == std::string::npos) continue;
            current[name] = line.substr(from + 1, to - from - 1);
        }
    }
    return elements;
}

std::string bodrValue(const BodrElement& element, const char* name) {
    const auto found = element.find(name);
    return found == element.end() ? std::string() : found->second;
}

// Formats at the decimal's own scale, so no digits are added or dropped; a missing value gives the
// empty text.
std::string decimalText(const Elemental::Float& value) {
    if (!value.has_value()) return {};
    const Decimal d = decimalOf(value.value);
    return formatDecimal(d, d.scale);
}

std::string density(const Elemental::Element& element) {
    const Elemental::Float& gas = element.get_property(Elemental::P_DENSITY_GAS);
    const Elemental::Float& solid = element.get_property(Elemental::P_DENSITY_SOLID);
    const Elemental::Float& liquid = element.get_property(Elemental::P_DENSITY_LIQUID);
    const Elemental::Phase phase = element.get_phase();
    if (phase.value == Elemental::Phase::GAS && gas.has_value()) return decimalText(gas);  // g/l is kg/m3
    const Elemental::Float* grams = nullptr;
    // The liquid density is used only for an element whose phase is liquid; every other case,
    // including a gas without a gas value, falls back to the solid density.
    if (phase.value == Elemental::Phase::LIQUID && liquid.has_value()) grams = &liquid;
    if (grams == nullptr && solid.has_value()) grams = &solid;
    if (grams == nullptr) return {};
    // g/cm3 x 1000 is kg/m3: the decimal point moves three places right.
    Decimal d = decimalOf(grams->value);
    // Each step either drops one decimal place or appends a zero: 7.874 (scale 3) becomes 7874,
    // and 13.6 (scale 1) becomes 136, then 1360, then 13600.
    for (int place = 0; place < 3; ++place) {
        if (d.scale > 0) {
            --d.scale;
        } else {
            d.units *= 10;
        }
    }
    return formatDecimal(d, d.scale);
}

// Any series other than the four listed counts as a metal, so an unknown series does too.
bool isMetal(const Elemental::Element& element) {
    switch (element.get_property(Elemental::P_SERIES).value) {
        case Elemental::Series::NONMETAL:
        case Elemental::Series::NOBLE_GAS:
        case Elemental::Series::HALOGEN:
        case Elemental::Series::SEMIMETAL:
            return false;
        default:
            return true;
    }
}

std::string oxidationStates(const Elemental::Element& element) {
    const Elemental::IntList& states = element.get_property(Elemental::P_OXIDATION_STATES);
    std::string text;
    for (const long state : states.values) {
        // Only metals lose their zero and negative states: a nonmetal with states 4, 2, -4 gives
        // "+4,+2,-4", and a metal with 3, 0 gives "+3".
        if (isMetal(element) && state <= 0) continue;
        if (!text.empty()) text += ",";
        text += (state > 0 ? "+" : "") + std::to_string(state);
    }
    return text;
}

}  // namespace

std::vector<ElementSources> readElementSources(const char* bodrElementsXml) {
    const std::map<int, BodrElement> bodr = readBodr(bodrElementsXml);
    Elemental::initialize();
    std::vector<ElementSources> elements;
    // Elements come out in atomic-number order with no gaps, because any number bodr lacks stops
    // the run.
    for (int n = 1; n <= generatedElementCount; ++n) {
        const auto found = bodr.find(n);
        if (found == bodr.end()) failElementData("bodr has no element " + std::to_string(n));
        const BodrElement& b = found->second;
        const Elemental::Element& e = Elemental::get_element(static_cast<Elemental::AtomicNumber>(n));
        elements.push_back({
            .atomicNumber = n,
            .symbol = bodrValue(b, "symbol"),
            .name = bodrValue(b, "name"),
            .mass = bodrValue(b, "mass"),
            .bodrMeltingKelvin = bodrValue(b, "meltingpoint"),
            .bodrBoilingKelvin = bodrValue(b, "boilingpoint"),
            .electronegativity = bodrValue(b, "electronegativityPauling"),
            .meltingKelvin = decimalText(e.get_property(Elemental::P_MELTING_POINT)),
            .boilingKelvin = decimalText(e.get_property(Elemental::P_BOILING_POINT)),
            .density = density(e),
            .oxidationStates = oxidationStates(e),
        });
    }
    return elements;
}

}  // namespace tools
