#pragma once
// The table that leads from a substance name, as the list file stores it, to
// the drawing of its structural formula.

#include <cstdint>
#include <span>
#include <string_view>

namespace organic {

struct FormulaName {
    const char* name = "";      // lower case except where a capital belongs to the name
    std::uint8_t compared = 0;  // how many leading characters of the name are compared
    const char* title = "";     // the drawing's title
};

std::span<const FormulaName> formulaTable();

// The entry whose compared characters begin the record text, byte for byte;
// of several, the one that compares the most. nullptr when none matches.
const FormulaName* bestMatch(std::string_view recordText);

}  // namespace organic
