#pragma once
// Decimal numbers kept exactly as the element data sources write them, and
// the roundings with which the element data file shows them.

#include <cstddef>
#include <string>

namespace tools {

// Ends the element data generator with a message on standard error.
[[noreturn]] void failElementData(const std::string& problem);

// units / 10^scale
struct Decimal {
    long long units = 0;
    int scale = 0;
};

// A number written with an optional minus sign, digits and a decimal point;
// anything else stops the generator.
Decimal parseDecimal(const std::string& text);
// A double of a packaged table as the decimal it was written as.
Decimal decimalOf(double value);
// The number with `decimals` decimals, rounded half away from zero.
std::string formatDecimal(Decimal d, int decimals);
// The number with as many of its first `decimals` decimals as `width`
// characters hold (never cut mid-number).
std::string fittedDecimal(Decimal d, int decimals, std::size_t width);
// A temperature in kelvin as degrees Celsius, to the precision the kelvin
// figure was given with, fitted to `width`.
std::string celsiusOfKelvin(const std::string& kelvin, std::size_t width);

}  // namespace tools
