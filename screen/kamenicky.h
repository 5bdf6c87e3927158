#pragma once
// The Kamenický code page, in which the program keeps its texts: ASCII below
// 0x80, the Czech and Slovak letters at 0x80..0xAF. Texts are written
// readably in UTF-8 in the source and turned into these bytes at compile
// time with toKamenicky.

#include <array>
#include <cstddef>
#include <cstdint>

namespace screen {

// The characters at codes 0x80..0xAF, as the program's glyph set shows them
// (0xA7 holds ß and 0xAD §).
// clang-format off
inline constexpr std::array<char32_t, 48> kamenickyLetters{
    U'Č', U'ü', U'é', U'ď', U'ä', U'Ď', U'Ť', U'č', U'ě', U'Ě', U'Ĺ', U'Í', U'ľ', U'ĺ', U'Ä', U'Á',  // 80
    U'É', U'ž', U'Ž', U'ô', U'ö', U'Ó', U'ů', U'Ú', U'ý', U'Ö', U'Ü', U'Š', U'Ľ', U'Ý', U'Ř', U'ť',  // 90
    U'á', U'í', U'ó', U'ú', U'ň', U'Ň', U'Ů', U'ß', U'š', U'ř', U'ŕ', U'Ŕ', U'¼', U'§', U'«', U'»',  // A0
};
// clang-format on
inline constexpr std::uint8_t firstKamenickyLetter = 0x80;

// The Kamenický byte of a character: ASCII as itself, a letter of the table
// at its code, 0 for anything else.
constexpr std::uint8_t kamenickyByte(char32_t c) {
    if (c < 0x80) return static_cast<std::uint8_t>(c);
    for (std::size_t i = 0; i < kamenickyLetters.size(); ++i) {
        if (kamenickyLetters[i] == c) return static_cast<std::uint8_t>(firstKamenickyLetter + i);
    }
    return 0;
}

namespace detail {
// Not constexpr: reaching it in a constant evaluation stops the build.
inline void characterOutsideTheKamenickyCodePage() {}
constexpr bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
}  // namespace detail

// Turns a UTF-8 literal into the zero-terminated Kamenický bytes it spells.
// Bytes that do not form a UTF-8 character (a glyph code written as "\xC9")
// pass through as written. A character outside the code page stops the build.
template <std::size_t N>
consteval std::array<char, N> toKamenicky(const char (&utf8)[N]) {
    std::array<char, N> bytes{};
    std::size_t out = 0;
    for (std::size_t in = 0; in + 1 < N;) {
        const auto lead = static_cast<unsigned char>(utf8[in]);
        char32_t c = lead;
        std::size_t length = 1;
        if (lead >= 0xC2 && lead < 0xE0 && in + 1 < N - 1 && detail::continuation(utf8[in + 1])) {
            c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[in + 1]) & 0x3Fu);
            length = 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && in + 2 < N - 1 && detail::continuation(utf8[in + 1]) &&
                   detail::continuation(utf8[in + 2])) {
            c = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[in + 1]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(utf8[in + 2]) & 0x3Fu);
            length = 3;
        }
        if (length == 1) {
            bytes[out++] = utf8[in];  // ASCII, or a raw byte written as an escape
        } else {
            const std::uint8_t byte = kamenickyByte(c);
            if (byte == 0) detail::characterOutsideTheKamenickyCodePage();
            bytes[out++] = static_cast<char>(byte);
        }
        in += length;
    }
    return bytes;
}

}  // namespace screen
