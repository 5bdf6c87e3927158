#pragma once
// Where two texts first part, told readably: the line number, the section of
// the record it lies in, and the differing lines of each side.

#include <string>

namespace golden {

// Empty when the texts are equal.
std::string describeFirstDifference(const std::string& expected, const std::string& actual);

}  // namespace golden
