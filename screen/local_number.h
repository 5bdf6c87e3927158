#pragma once
// Numbers as the language in use writes them. The data files write a
// decimal point ("55.845"); a language that writes a decimal comma gives it
// as its catalogue's decimal sign, and the element box, the table's legend
// and what is said of their values show and say it so. English keeps the
// file's text.

#include <string>
#include <string_view>

namespace screen {

// The text with the decimal point of each number in it (a full stop between
// two digits) written as the language in use writes it; all else as it
// stands.
std::string localNumber(std::string_view text);

}  // namespace screen
