#pragma once
// The character codes of the text screens written out by hand, independently
// of the program's own tables: what the tests expect a code to stand for.

#include <array>
#include <cstdint>

namespace testing_support {

// Codes 0x80..0xAF: the Czech and Slovak letters of the Kamenický code page,
// with ß at 0xA7 as the program's glyph set has it.
// clang-format off
inline constexpr std::array<char32_t, 48> kamenickyLetterLiterals{
    U'Č', U'ü', U'é', U'ď', U'ä', U'Ď', U'Ť', U'č', U'ě', U'Ě', U'Ĺ', U'Í', U'ľ', U'ĺ', U'Ä', U'Á',  // 80
    U'É', U'ž', U'Ž', U'ô', U'ö', U'Ó', U'ů', U'Ú', U'ý', U'Ö', U'Ü', U'Š', U'Ľ', U'Ý', U'Ř', U'ť',  // 90
    U'á', U'í', U'ó', U'ú', U'ň', U'Ň', U'Ů', U'ß', U'š', U'ř', U'ŕ', U'Ŕ', U'¼', U'§', U'«', U'»',  // A0
};

// Codes 0xB0..0xFF as the standard PC glyph set shows them: shades, frame
// pieces, Greek letters and signs (0xE1 as β, so that it differs from the
// ß at 0xA7; 0xFF, a blank, as ␣).
inline constexpr std::array<char32_t, 80> pcUpperCodeLiterals{
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',  // B0
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',  // C0
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',  // D0
    U'α', U'β', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',  // E0
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'␣',  // F0
};
// clang-format on

// One distinct, visible character for each of the 256 codes: ASCII as
// itself, the control codes and 0x7F as their control pictures, the letters
// and the upper codes as above.
constexpr char32_t codeLiteral(std::uint8_t code) {
    if (code < 0x20) return static_cast<char32_t>(U'\u2400' + code);
    if (code == 0x7F) return U'\u2421';
    if (code < 0x80) return code;
    if (code < 0xB0) return kamenickyLetterLiterals[code - 0x80];
    return pcUpperCodeLiterals[code - 0xB0];
}

}  // namespace testing_support
