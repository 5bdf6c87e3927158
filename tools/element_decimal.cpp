/*
 * Exact decimal arithmetic for the element data generator. parseDecimal and decimalOf turn source
 * text or a packaged double into units and a power-of-ten scale. formatDecimal rounds that to a
 * chosen count of decimals, and fittedDecimal drops decimals until the text fits a field.
 * celsiusOfKelvin chains all of these, and every malformed input ends the program through
 * failElementData.
 */
#include "tools/element_decimal.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace tools {

namespace {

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

}  // namespace

void failElementData(const std::string& problem) {
    std::fprintf(stderr, "make_element_data: %s\n", problem.c_str());
    std::exit(1);
}

Decimal parseDecimal(const std::string& text) {
    Decimal d;
    bool negative = false;
    bool afterPoint = false;
    bool digits = false;
    for (const char c : text) {
        // A minus counts only before the first digit and only once; a second point or a later
        // minus falls through to the failure below.
        if (c == '-' && !digits && !negative) {
            negative = true;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            d.units = d.units * 10 + (c - '0');
            digits = true;
            if (afterPoint) ++d.scale;
        } else {
            failElementData("not a number: " + text);
        }
    }
    if (!digits) failElementData("not a number: " + text);
    if (negative) d.units = -d.units;
    return d;
}

Decimal decimalOf(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.10g", value);
    return parseDecimal(text.data());
}

std::string formatDecimal(Decimal d, int decimals) {
    if (decimals > d.scale) d = withScale(d, decimals);
    const long long divisor = powerOfTen(d.scale - decimals);
    const bool negative = d.units < 0;
    long long magnitude = negative ? -d.units : d.units;
    // Rounds the magnitude and then restores the sign, so halves go away from zero: -0.05 at one
    // decimal gives -0.1.
    magnitude = (magnitude + divisor / 2) / divisor;
    std::string digits = std::to_string(magnitude);
    if (decimals > 0) {
        // Pads so that a digit stands before the point: 0.005 at two decimals rounds to 1 unit, is
        // padded to "001" and becomes "0.01".
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    return (negative && magnitude != 0 ? "-" : "") + digits;
}

std::string fittedDecimal(Decimal d, int decimals, std::size_t width) {
    for (int shown = decimals; shown >= 0; --shown) {
        const std::string text = formatDecimal(d, shown);
        if (text.size() <= width) return text;
    }
    failElementData("no rounding of " + formatDecimal(d, decimals) + " fits " + std::to_string(width) + " characters");
}

std::string celsiusOfKelvin(const std::string& kelvin, std::size_t width) {
    const Decimal k = parseDecimal(kelvin);
    const Decimal hundredths = withScale(k, std::max(k.scale, 2));
    // Kelvin 1811 becomes 181100 hundredths; taking away 27315 gives 1537.85, which is shown at
    // zero decimals as 1538.
    const Decimal c{hundredths.units - 27315 * powerOfTen(hundredths.scale - 2), hundredths.scale};
    return fittedDecimal(c, k.scale, width);
}

}  // namespace tools
