#pragma once
// The character a key press printed, as the display's character set has it.

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

// The byte that shows the last character of `utf8` in a character set given
// as the Unicode of each byte (the glyph set in force: code page 437, or the
// program's own with the Czech letters). The last, because after a dead key
// the input method may send the accent and the letter together. 0 when the
// text is empty or not valid UTF-8, or its character has no byte.
std::uint8_t printedCharacter(std::string_view utf8, const std::array<char32_t, 256>& characterSet);

}  // namespace platform
