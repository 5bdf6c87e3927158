#pragma once
// The pictorial glyphs of the program's own glyph set whose shapes its
// frames, push buttons, arrows and desktop pattern rely on, exactly as they
// are loaded at both glyph heights. One byte per pixel row from the top,
// bit 7 the leftmost pixel, written in hex; the 14-line version drops rows of
// the 16-line one and keeps the bottom bars on its last three rows. Each glyph
// also names the Unicode character that stands for it in text dumps.

#include <array>
#include <cstddef>
#include <cstdint>

namespace screen {

namespace detail {
// Not constexpr: reaching it in a constant evaluation stops the build.
inline void notAHexRowList() {}
constexpr int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    notAHexRowList();
    return 0;
}
}  // namespace detail

// N pixel rows written as "11 44 ..." : two hex digits a row, one space
// between rows. A list of any other length has no matching constructor, and
// any other character stops the build.
template <std::size_t N>
struct GlyphRows {
    std::array<std::uint8_t, N> rows{};
    // Implicit, so that a table row reads as its hex text.
    consteval GlyphRows(const char (&hex)[3 * N]) {
        for (std::size_t i = 0; i < N; ++i) {
            if (i > 0 && hex[3 * i - 1] != ' ') detail::notAHexRowList();
            rows[i] = static_cast<std::uint8_t>(detail::hexDigit(hex[3 * i]) * 16 + detail::hexDigit(hex[3 * i + 1]));
        }
    }
};

struct PictorialGlyph {
    std::uint8_t code = 0;
    char32_t unicode = U' ';  // what stands for it in text dumps
    GlyphRows<16> rows16;
    GlyphRows<14> rows14;
};

// clang-format off
inline constexpr PictorialGlyph pictorialGlyphs[] = {
    // code, its text-dump stand-in, rows 0..15 of the 16-line version, rows 0..13 of the 14-line one; role
    {0xB0, U'░', "11 44 11 44 11 44 11 44 11 44 11 44 11 44 11 44", "11 44 11 44 11 44 11 44 11 44 11 44 11 44"},  // desktop pattern: a sparse dot grid
    {0xDF, U'═', "FF 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 00", "FF 00 FF 00 00 00 00 00 00 00 00 00 00 00"},  // frame style 4, top edge
    {0xDC, U'▄', "00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF", "00 00 00 00 00 00 00 00 00 00 00 FF FF FF"},  // frame style 4, bottom edge
    {0xD1, U'╔', "FF C0 BF A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0", "FF C0 BF A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0"},  // frame style 4, top-left corner
    {0xE2, U'╗', "FF 03 FF 07 07 07 07 07 07 07 07 07 07 07 07 07", "FF 03 FF 07 07 07 07 07 07 07 07 07 07 07"},  // frame style 4, top-right corner
    {0xC6, U'╚', "A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 BF FF FF", "A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 BF FF FF"},  // frame style 4, bottom-left corner
    {0xE3, U'▟', "07 07 07 07 07 07 07 07 07 07 07 07 07 FF FF FF", "07 07 07 07 07 07 07 07 07 07 07 FF FF FF"},  // frame style 4, bottom-right corner
    {0xE0, U'║', "A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0", "A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0 A0"},  // frame style 4, left edge
    {0xE1, U'▐', "07 07 07 07 07 07 07 07 07 07 07 07 07 07 07 07", "07 07 07 07 07 07 07 07 07 07 07 07 07 07"},  // frame style 4, right edge
    {0xC9, U'↓', "00 00 01 01 01 01 01 01 1F 0F 07 03 01 00 00 00", "00 00 01 01 01 01 01 01 1F 0F 07 03 01 00"},  // down arrow, left half
    {0xFA, U' ', "00 00 80 80 80 80 80 80 F8 F0 E0 C0 80 00 00 00", "00 00 80 80 80 80 80 80 F8 F0 E0 C0 80 00"},  // down arrow, right half
    {0xCA, U'↑', "00 00 01 03 07 0F 1F 01 01 01 01 01 01 00 00 00", "00 00 01 03 07 0F 1F 01 01 01 01 01 01 00"},  // up arrow, left half
    {0xFB, U' ', "00 00 80 C0 E0 F0 F8 80 80 80 80 80 80 00 00 00", "00 00 80 C0 E0 F0 F8 80 80 80 80 80 80 00"},  // up arrow, right half
    {0xD2, U'╟', "FF C0 FF A0 A0 A0 A0 AF AF A0 A0 A0 A0 BF FF FF", "FF C0 FF A0 A0 A0 AF AF A0 A0 A0 BF FF FF"},  // close box of the critical-error box, left half
    {0xF8, U'╢', "FF 03 FF 07 07 07 07 F7 F7 07 07 07 07 FF FF FF", "FF 03 FF 07 07 07 F7 F7 07 07 07 FF FF FF"},  // close box of the critical-error box, right half
    {0xCC, U'╔', "00 00 00 00 00 00 00 00 00 00 00 1F 18 17 14 14", "00 00 00 00 00 00 00 00 00 1F 18 17 14 14"},  // push-button top, left corner
    {0xD0, U'═', "00 00 00 00 00 00 00 00 00 00 00 FF 00 FF 00 00", "00 00 00 00 00 00 00 00 00 FF 00 FF 00 00"},  // push-button top, edge
    {0xBA, U'┓', "00 00 00 00 00 00 00 00 00 00 00 F8 18 F8 38 38", "00 00 00 00 00 00 00 00 00 F8 18 F8 38 38"},  // push-button top, right corner
    {0xBD, U'║', "14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14", "14 14 14 14 14 14 14 14 14 14 14 14 14 14"},  // push-button side, left
    {0xBB, U'┃', "38 38 38 38 38 38 38 38 38 38 38 38 38 38 38 38", "38 38 38 38 38 38 38 38 38 38 38 38 38 38"},  // push-button side, right
    {0xCD, U'╚', "14 14 17 1F 1F 00 00 00 00 00 00 00 00 00 00 00", "14 14 17 1F 1F 00 00 00 00 00 00 00 00 00"},  // push-button bottom, left corner
    {0xCF, U'━', "00 00 FF FF FF 00 00 00 00 00 00 00 00 00 00 00", "00 00 FF FF FF 00 00 00 00 00 00 00 00 00"},  // push-button bottom, edge
    {0xBC, U'┛', "38 38 F8 F8 F8 00 00 00 00 00 00 00 00 00 00 00", "38 38 F8 F8 F8 00 00 00 00 00 00 00 00 00"},  // push-button bottom, right corner
};
// clang-format on

}  // namespace screen
