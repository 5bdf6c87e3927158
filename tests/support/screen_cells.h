#pragma once
// The text screen as the tests look at it: cells and runs of characters at
// 1-based screen positions.

#include <string>

#include "platform/text_console.h"

namespace testing_support {

inline platform::Cell at(int column, int row) { return platform::readCell({column - 1, row - 1}); }

inline std::string charactersAt(int column, int row, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(at(column + i, row).character);
    return text;
}

}  // namespace testing_support
