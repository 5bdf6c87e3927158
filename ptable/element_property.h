#pragma once
// The properties of the element data file that the table can colour its
// cells by: each one's field of the record, and the number its text gives.

#include <cstdint>
#include <optional>
#include <string_view>

#include "ptable/element_data.h"

namespace ptable {

// In the order the colouring key goes through them.
enum class ElementProperty : std::uint8_t { meltingPoint, boilingPoint, electronegativity, density, atomicMass };
constexpr ElementProperty firstProperty = ElementProperty::meltingPoint;
constexpr ElementProperty lastProperty = ElementProperty::atomicMass;

// The property's text in a record, as the file gives it.
std::string_view propertyText(const ElementRecord& record, ElementProperty property);

// The number a field's text gives: a decimal number ("-259.16", "0.0899",
// "3422"), or the mass number of a longest-lived isotope in brackets
// ("[294]"), blanks around it allowed. None for a value that is not known
// ("-", nothing) or a text that is no number.
std::optional<double> propertyValue(std::string_view text);

}  // namespace ptable
