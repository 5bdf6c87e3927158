#pragma once
// The character a key press printed, as the virtual PC's code page has it.

#include <cstdint>
#include <string_view>

namespace desktop {

// The code page 437 byte of the one character in `utf8`; 0 when the text is
// empty, holds more than one character, is not valid UTF-8, or its character
// has no byte in the code page.
std::uint8_t printedCharacter(std::string_view utf8);

}  // namespace desktop
