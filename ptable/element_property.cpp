/*
 * Gives the table's colouring a number per element: propertyText picks a property's slot from a
 * record, and propertyValue parses that text after trimming blanks and an enclosing pair of
 * brackets.
 */
#include "ptable/element_property.h"

namespace ptable {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view propertyText(const ElementRecord& record, ElementProperty property) {
    switch (property) {
        case ElementProperty::meltingPoint:
            // Each view runs to the slot's terminator, so it is never longer than the slot's
            // width.
            return record.meltingPoint.data();
        case ElementProperty::boilingPoint:
            return record.boilingPoint.data();
        case ElementProperty::electronegativity:
            return record.electronegativity.data();
        case ElementProperty::density:
            return record.density.data();
        case ElementProperty::atomicMass:
            return record.atomicMass.data();
    }
    // Reached only for a value outside the five enumerators; the empty text it gives reads as none
    // in propertyValue.
    return {};
}

std::optional<double> propertyValue(std::string_view text) {
    text = trimmed(text);
    // Brackets are stripped only around at least one character: "[294]" reads as 294, while "[]"
    // keeps its brackets and gives none.
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits, at most one decimal point among them, and at least one digit.
    double value = 0;
    double scale = 1;
    bool digits = false;
    bool point = false;
    for (const char c : text) {
        // A second point falls through to the last branch, so "1.2.3" gives none. Worked through,
        // "-259.16" builds 259, then adds 0.1 and 0.06, and is negated.
        if (c == '.' && !point) {
            point = true;
        } else if (isDigit(c)) {
            digits = true;
            if (point) {
                scale /= 10;
                value += (c - '0') * scale;
            } else {
                value = value * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    // A text that is only a sign or a point, such as "-" or ".", has no digit and gives none.
    if (!digits) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace ptable
