#pragma once
// The letters of the graphics screens' 8x8 font and the byte each is drawn
// with: the PC character set (code page 437), with the Czech letters it lacks
// in place of its frame-drawing glyphs, which no graphics text uses. A
// translated text for a graphics screen is turned into these bytes where it
// is drawn; a catalogue that needs a letter without a glyph stops the build
// (tools/make_catalogues). The added letters' glyphs are taken from Debian's
// packaged 8x8 VGA console font at build time (tools/make_graphics_letters).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace graphics {

// The glyph at 0xE1 is the sharp s of the character set, and the formula
// titles use it as the Greek beta ("ESTRADIOL-17β"), as the PC's chemists did.
inline constexpr std::uint8_t betaByte = 0xE1;
inline constexpr char32_t beta = U'β';

// The letters added at 0xB0 and on, where the character set draws frames.
inline constexpr std::uint8_t firstAddedLetter = 0xB0;
// clang-format off
inline constexpr std::array<char32_t, 24> addedLetters{
    U'Á', U'Č', U'Ď', U'Ě', U'Í', U'Ň', U'Ó', U'Ř', U'Š', U'Ť', U'Ú', U'Ů', U'Ý', U'Ž',  // B0
    U'č', U'ď', U'ě', U'ň', U'ř', U'š', U'ť', U'ů', U'ý', U'ž',                          // BE
};
// clang-format on

constexpr bool isAddedLetterCode(std::size_t code) {
    return code >= firstAddedLetter && code < firstAddedLetter + addedLetters.size();
}

// The letter a byte of a graphics text stands for.
constexpr char32_t fontLetter(std::uint8_t byte) {
    if (byte == betaByte) return beta;
    if (isAddedLetterCode(byte)) return addedLetters[byte - firstAddedLetter];
    return byte >= 0x20 && byte < 0x7F ? char32_t{byte} : platform::codePage437[byte];
}

// The font's byte for a letter; 0 when it has no glyph for it.
constexpr std::uint8_t fontByte(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
    if (c == beta) return betaByte;
    for (std::size_t i = 0; i < addedLetters.size(); ++i) {
        if (addedLetters[i] == c) return static_cast<std::uint8_t>(firstAddedLetter + i);
    }
    for (std::size_t code = 0x80; code < platform::codePage437.size(); ++code) {
        if (!isAddedLetterCode(code) && platform::codePage437[code] == c) return static_cast<std::uint8_t>(code);
    }
    return 0;
}

// A UTF-8 text in the font's bytes; a letter without a glyph becomes '?'
// (the catalogues are checked at build time so that none of theirs does).
std::string inFontBytes(std::string_view utf8);

// The eight pixel rows of the glyph a byte is drawn with, top row first,
// the leftmost pixel in the highest bit.
const std::uint8_t* glyphRows(std::uint8_t code);

}  // namespace graphics
