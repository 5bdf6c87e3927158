// Generator of data/prvkyus.dat, the element data file of the periodic table:
// one line per element 1..112, ten fields separated by "|", each within the
// width the element box shows it in. Run by hand; the file is committed, so
// neither the build nor the tests need the packages it reads.
//
//   apt-get install bodr libelemental-dev
//   g++ -std=c++20 -I. tools/element_data.cpp $(pkg-config --cflags --libs libelemental) -o /tmp/element_data
//   /tmp/element_data /usr/share/bodr/elements.xml > data/prvkyus.dat
//
// Where each field comes from:
//   1  atomic number                 the element's place in the table
//   2  Czech name (Kamenický bytes)  the table of names below
//   3  symbol                        bodr elements.xml, bo:symbol (current symbols, so 104 is Rf)
//   4  relative atomic mass          bodr, bo:mass; a whole number there is the mass number of the
//                                    longest-lived isotope and is shown in brackets, "[226]"
//   5  melting point, degrees C      bodr, bo:meltingpoint (kelvin) less 273.15
//   6  boiling point, degrees C      bodr, bo:boilingpoint (kelvin) less 273.15; libelemental where
//                                    bodr has none; the corrections below
//   7  Pauling electronegativity     bodr, bo:electronegativityPauling
//   8  English name                  bodr, bo:name
//   9  density, kg per cubic metre   libelemental: the solid at 20 degrees C (g/cm3 x 1000), the
//                                    liquid for the two elements liquid at 20 degrees C (bromine,
//                                    mercury), the gas at 0 degrees C (g/l, the same number in kg/m3)
//   10 common oxidation states       libelemental, without the zero and negative states of the metals
//                                    (they occur only in carbonyl-like complexes), with the
//                                    corrections below
// A value that no source knows is "-". A value wider than its field is
// rounded to fit (never cut mid-number); a name or symbol that does not fit
// stops the generator.

#include <libelemental/table.hh>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "screen/kamenicky.h"

namespace {

constexpr int elementCount = 112;

// The widths of the fields, as the element box shows them.
constexpr std::size_t numberWidth = 3, czechNameWidth = 20, symbolWidth = 2, massWidth = 8, meltingWidth = 7,
                      boilingWidth = 7, electronegativityWidth = 4, nameWidth = 20, densityWidth = 6,
                      oxidationWidth = 14;  // 15 in the box, one of them taken by the line feed

// The Czech names, by atomic number.
// clang-format off
const char* const czechNames[elementCount] = {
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
    "Roentgenium", "Kopernicium",  // 111..112
};
// clang-format on

// Where a source is wrong or says what a pupil's table should not.
struct Correction {
    int atomicNumber;
    const char* boilingPoint;     // nullptr: as the sources say
    const char* oxidationStates;  // nullptr: as the sources say
    const char* why;
};
// clang-format off
const Correction corrections[] = {
    {2,  nullptr, "0",        "helium forms no compounds"},
    {10, nullptr, "0",        "neon forms no compounds"},
    {18, nullptr, "0",        "argon forms no compounds"},
    {26, nullptr, "+3,+2",    "iron(VI) ferrates are rare"},
    {45, nullptr, "+3,+1",    "rhodium's +2, +4 and +5 are rare"},
    {47, nullptr, "+1",       "silver(II) is rare"},
    {54, nullptr, "+6,+4,+2", "libelemental lists only +7 for xenon"},
    {75, nullptr, "+7,+6,+4", "libelemental lacks perrhenate's +7"},
    {77, nullptr, "+4,+3,+1", "iridium's +2 and +6 are rare"},
    {86, nullptr, "+2",       "radon difluoride; libelemental lists none"},
    {87, nullptr, "+1",       "an alkali metal; libelemental lists +2"},
    {97, "-",     nullptr,    "bodr's 983 K lies below the melting point; not measured"},
    {98, "-",     nullptr,    "bodr repeats the melting point; not measured"},
};
// clang-format on

const Correction* correctionFor(int atomicNumber) {
    for (const Correction& c : corrections)
        if (c.atomicNumber == atomicNumber) return &c;
    return nullptr;
}

[[noreturn]] void fail(const std::string& problem) {
    std::fprintf(stderr, "element_data: %s\n", problem.c_str());
    std::exit(1);
}

// A decimal number kept exactly: units / 10^scale.
struct Decimal {
    long long units = 0;
    int scale = 0;
};

Decimal parseDecimal(const std::string& text) {
    Decimal d;
    bool negative = false;
    bool afterPoint = false;
    bool digits = false;
    for (const char c : text) {
        if (c == '-' && !digits) {
            negative = true;
        } else if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            d.units = d.units * 10 + (c - '0');
            digits = true;
            if (afterPoint) ++d.scale;
        } else {
            fail("not a number: " + text);
        }
    }
    if (!digits) fail("not a number: " + text);
    if (negative) d.units = -d.units;
    return d;
}

long long powerOfTen(int n) {
    long long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

Decimal withScale(Decimal d, int scale) {
    while (d.scale < scale) {
        d.units *= 10;
        ++d.scale;
    }
    return d;
}

// The number with `decimals` decimals, rounded half away from zero.
std::string format(Decimal d, int decimals) {
    if (decimals > d.scale) d = withScale(d, decimals);
    const long long divisor = powerOfTen(d.scale - decimals);
    const bool negative = d.units < 0;
    long long magnitude = negative ? -d.units : d.units;
    magnitude = (magnitude + divisor / 2) / divisor;
    std::string digits = std::to_string(magnitude);
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    return (negative && magnitude != 0 ? "-" : "") + digits;
}

// The number with as many of its decimals as the width holds.
std::string fitted(Decimal d, int decimals, std::size_t width) {
    for (int shown = decimals; shown >= 0; --shown) {
        const std::string text = format(d, shown);
        if (text.size() <= width) return text;
    }
    fail("no rounding of " + format(d, decimals) + " fits " + std::to_string(width) + " characters");
}

// A temperature in kelvin as degrees Celsius, to the precision it was given.
std::string celsius(const std::string& kelvin, std::size_t width) {
    const Decimal k = parseDecimal(kelvin);
    const Decimal kHundredths = withScale(k, std::max(k.scale, 2));
    const Decimal c{kHundredths.units - 27315 * powerOfTen(kHundredths.scale - 2), kHundredths.scale};
    return fitted(c, k.scale, width);
}

// A double from a packaged table as the decimal it was written as.
Decimal decimalOf(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.10g", value);
    return parseDecimal(text.data());
}

// The values bodr gives for one element, by dictionary name.
using BodrElement = std::map<std::string, std::string>;

// Reads bodr's elements.xml: one <atom> per element, one value per line, as
// <scalar ... dictRef="bo:NAME" ...>VALUE</scalar> or <label dictRef="bo:NAME" value="VALUE" />.
std::map<int, BodrElement> readBodr(const char* path) {
    std::ifstream in(path);
    if (!in) fail(std::string("cannot read ") + path);
    std::map<int, BodrElement> elements;
    BodrElement current;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("</atom>") != std::string::npos) {
            if (current.count("atomicNumber")) elements[std::atoi(current["atomicNumber"].c_str())] = current;
            current.clear();
            continue;
        }
        const std::size_t ref = line.find("dictRef=\"bo:");
        if (ref == std::string::npos) continue;
        const std::size_t nameStart = ref + 12;
        const std::string name = line.substr(nameStart, line.find('"', nameStart) - nameStart);
        if (line.find("<label") != std::string::npos) {
            const std::size_t valueStart = line.find("value=\"");
            if (valueStart == std::string::npos) continue;
            const std::size_t from = valueStart + 7;
            current[name] = line.substr(from, line.find('"', from) - from);
        } else {
            const std::size_t from = line.find('>', nameStart);
            const std::size_t to = line.find("</", from);
            if (from == std::string::npos || to == std::string::npos) continue;
            current[name] = line.substr(from + 1, to - from - 1);
        }
    }
    return elements;
}

std::string value(const BodrElement& element, const char* name) {
    const auto found = element.find(name);
    return found == element.end() ? std::string() : found->second;
}

std::string toKamenickyText(const std::string& utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        std::size_t length = 1;
        if (lead >= 0xE0) {
            c = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
            length = 3;
        } else if (lead >= 0xC0) {
            c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            length = 2;
        }
        const std::uint8_t byte = screen::kamenickyByte(c);
        if (byte == 0) fail("a letter outside the Kamenický code page in " + utf8);
        bytes += static_cast<char>(byte);
        i += length;
    }
    return bytes;
}

std::string checkedText(const std::string& text, std::size_t width, const char* what, int atomicNumber) {
    if (text.empty()) fail(std::string("no ") + what + " for element " + std::to_string(atomicNumber));
    if (text.size() > width) fail(std::string(what) + " too wide: " + text);
    return text;
}

std::string mass(const std::string& bodrMass) {
    if (bodrMass.empty()) return "-";
    if (bodrMass.find('.') == std::string::npos) return "[" + bodrMass + "]";
    const Decimal d = parseDecimal(bodrMass);
    return fitted(d, d.scale, massWidth);
}

std::string temperature(const std::string& bodrKelvin, const Elemental::Float& fallback, std::size_t width) {
    if (!bodrKelvin.empty()) return celsius(bodrKelvin, width);
    if (!fallback.has_value()) return "-";
    const Decimal k = decimalOf(fallback.value);
    return celsius(format(k, k.scale), width);
}

std::string density(const Elemental::Element& element) {
    const Elemental::Float& gas = element.get_property(Elemental::P_DENSITY_GAS);
    const Elemental::Float& solid = element.get_property(Elemental::P_DENSITY_SOLID);
    const Elemental::Float& liquid = element.get_property(Elemental::P_DENSITY_LIQUID);
    const Elemental::Phase phase = element.get_phase();
    if (phase.value == Elemental::Phase::GAS && gas.has_value()) {
        const Decimal d = decimalOf(gas.value);  // g/l is kg/m3
        return fitted(d, d.scale, densityWidth);
    }
    const Elemental::Float* grams = nullptr;
    if (phase.value == Elemental::Phase::LIQUID && liquid.has_value()) grams = &liquid;
    if (grams == nullptr && solid.has_value()) grams = &solid;
    if (grams == nullptr) return "-";
    Decimal d = decimalOf(grams->value);  // g/cm3 x 1000 is kg/m3
    if (d.scale >= 3) {
        d.scale -= 3;
    } else {
        d.units *= powerOfTen(3 - d.scale);
        d.scale = 0;
    }
    return fitted(d, d.scale, densityWidth);
}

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
        if (isMetal(element) && state <= 0) continue;
        if (!text.empty()) text += ",";
        text += (state > 0 ? "+" : "") + std::to_string(state);
    }
    return text.empty() ? "-" : text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) fail("usage: element_data BODR-ELEMENTS.XML > prvkyus.dat");
    const std::map<int, BodrElement> bodr = readBodr(argv[1]);
    Elemental::initialize();
    for (int n = 1; n <= elementCount; ++n) {
        const auto found = bodr.find(n);
        if (found == bodr.end()) fail("bodr has no element " + std::to_string(n));
        const BodrElement& b = found->second;
        const Elemental::Element& element = Elemental::get_element(static_cast<Elemental::AtomicNumber>(n));
        const Correction* correction = correctionFor(n);

        std::string boiling = temperature(value(b, "boilingpoint"), element.get_property(Elemental::P_BOILING_POINT),
                                          boilingWidth);
        std::string oxidation = oxidationStates(element);
        if (correction != nullptr && correction->boilingPoint != nullptr) boiling = correction->boilingPoint;
        if (correction != nullptr && correction->oxidationStates != nullptr) oxidation = correction->oxidationStates;

        const std::string electronegativity = value(b, "electronegativityPauling");
        const std::string fields[] = {
            checkedText(std::to_string(n), numberWidth, "number", n),
            checkedText(toKamenickyText(czechNames[n - 1]), czechNameWidth, "Czech name", n),
            checkedText(value(b, "symbol"), symbolWidth, "symbol", n),
            mass(value(b, "mass")),
            temperature(value(b, "meltingpoint"), element.get_property(Elemental::P_MELTING_POINT), meltingWidth),
            boiling,
            electronegativity.empty() ? "-"
                                      : fitted(parseDecimal(electronegativity), parseDecimal(electronegativity).scale,
                                               electronegativityWidth),
            checkedText(value(b, "name"), nameWidth, "name", n),
            density(element),
            checkedText(oxidation, oxidationWidth, "oxidation states", n),
        };
        std::string line;
        for (const std::string& field : fields) line += (line.empty() ? "" : "|") + field;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
