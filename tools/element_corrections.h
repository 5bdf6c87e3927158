#pragma once
// The values of the element data file chosen against the packaged data sets,
// each with where it comes from and why.

#include <span>

namespace tools {

enum class ElementField { symbol, name, mass, meltingPoint, boilingPoint, electronegativity, density, oxidationStates };

struct ElementCorrection {
    int atomicNumber = 0;
    ElementField field = ElementField::mass;
    // As the file shows it; "-" for no value. A name is today's name, to
    // which the line adds the symbol of the table's cell where that differs.
    const char* value = "";
    const char* why = "";
};

std::span<const ElementCorrection> elementCorrections();
// The correction of one field of one element, or nullptr.
const ElementCorrection* elementCorrection(int atomicNumber, ElementField field);

}  // namespace tools
