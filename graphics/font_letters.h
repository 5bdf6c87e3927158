#pragma once
// The letters of the graphics screens' 8x8 font, the PC character set (code
// page 437), and the byte each is drawn with. A translated text for a
// graphics screen is turned into these bytes where it is drawn; a catalogue
// that needs a letter without a glyph stops the build (tools/make_catalogues).

#include <cstddef>
#include <cstdint>

#include "platform/codepage.h"

namespace graphics {

// The glyph at 0xE1 is the sharp s of the character set, and the formula
// titles use it as the Greek beta ("ESTRADIOL-17β"), as the PC's chemists did.
inline constexpr std::uint8_t betaByte = 0xE1;
inline constexpr char32_t beta = U'β';

// The letter a byte of a graphics text stands for.
constexpr char32_t fontLetter(std::uint8_t byte) {
    if (byte == betaByte) return beta;
    return byte >= 0x20 && byte < 0x7F ? char32_t{byte} : platform::codePage437[byte];
}

// The font's byte for a letter; 0 when it has no glyph for it.
constexpr std::uint8_t fontByte(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
    if (c == beta) return betaByte;
    for (std::size_t code = 0x80; code < platform::codePage437.size(); ++code) {
        if (platform::codePage437[code] == c) return static_cast<std::uint8_t>(code);
    }
    return 0;
}

}  // namespace graphics
