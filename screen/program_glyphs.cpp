#include "screen/program_glyphs.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/codepage.h"
#include "platform/standard_glyphs.h"
#include "screen/kamenicky.h"
#include "screen/pictorial_glyphs.h"

// The program's glyph set, put together at compile time from three sources:
//
//   0x20..0x7E, 0x80..0xAF  ASCII and the Kamenický letters, square and bold,
//                           derived from packaged bold console fonts at build
//                           time (tools/make_program_glyphs.cpp);
//   pictorialGlyphs         the frame, button, arrow and background glyphs, exactly
//                           as screen/pictorial_glyphs.h gives them;
//   every other code        the adapter's standard glyph of that code: the PC
//                           symbols at 0x00..0x1F and 0x7F, and, at the codes
//                           of 0xB0..0xFF that the program's pictures leave
//                           free, the box-drawing, block and Greek/maths
//                           characters that the Kamenický code page keeps from
//                           the PC character set. A text that meets such a code
//                           shows what that code page means there, and its
//                           text dump (code page 437) says the same.

namespace screen {

namespace {

template <std::size_t Height>
struct DerivedGlyph {
    std::uint8_t code = 0;
    std::array<std::uint8_t, Height> rows{};
};

template <std::size_t Height>
using Bitmaps = std::array<std::uint8_t, 256 * Height>;

constexpr const Bitmaps<16>& standard16 = platform::standardGlyphs16;
constexpr const Bitmaps<14>& standard14 = platform::standardGlyphs14;
constexpr DerivedGlyph<16> letters16[] = {
#include "screen/program_glyphs_16.inc"
};
constexpr DerivedGlyph<14> letters14[] = {
#include "screen/program_glyphs_14.inc"
};

constexpr bool isLetterCode(int code) { return (code >= 0x20 && code <= 0x7E) || (code >= 0x80 && code <= 0xAF); }

// True when the derived letters hold each letter code exactly once and nothing else.
template <std::size_t Height, std::size_t Count>
consteval bool coversEveryLetterOnce(const DerivedGlyph<Height> (&letters)[Count]) {
    std::array<int, 256> seen{};
    for (const DerivedGlyph<Height>& glyph : letters) ++seen[glyph.code];
    for (int code = 0; code < 256; ++code) {
        if (seen[static_cast<std::size_t>(code)] != (isLetterCode(code) ? 1 : 0)) return false;
    }
    return true;
}
static_assert(coversEveryLetterOnce(letters16));
static_assert(coversEveryLetterOnce(letters14));

template <std::size_t Height>
constexpr const std::array<std::uint8_t, Height>& pictorialRows(const PictorialGlyph& glyph) {
    if constexpr (Height == 16) {
        return glyph.rows16.rows;
    } else {
        return glyph.rows14.rows;
    }
}

template <std::size_t Height, std::size_t Count>
consteval Bitmaps<Height> compose(const Bitmaps<Height>& standard, const DerivedGlyph<Height> (&letters)[Count]) {
    Bitmaps<Height> bitmaps = standard;
    const auto place = [&bitmaps](std::uint8_t code, const std::array<std::uint8_t, Height>& rows) {
        for (std::size_t row = 0; row < Height; ++row) bitmaps[code * Height + row] = rows[row];
    };
    for (const DerivedGlyph<Height>& glyph : letters) place(glyph.code, glyph.rows);
    for (const PictorialGlyph& glyph : pictorialGlyphs) place(glyph.code, pictorialRows<Height>(glyph));
    return bitmaps;
}

constexpr Bitmaps<16> program16 = compose(standard16, letters16);
constexpr Bitmaps<14> program14 = compose(standard14, letters14);

// What each code shows, for text dumps: code page 437 below 0x80 and at the
// free pictorial codes (whose glyphs are the standard ones), the Kamenický
// letters, and the pictorial glyphs' own stand-ins.
constexpr std::array<char32_t, 256> unicodeOfCodes() {
    std::array<char32_t, 256> unicode = platform::codePage437;
    for (std::size_t i = 0; i < kamenickyLetters.size(); ++i) unicode[firstKamenickyLetter + i] = kamenickyLetters[i];
    for (const PictorialGlyph& glyph : pictorialGlyphs) unicode[glyph.code] = glyph.unicode;
    return unicode;
}

constexpr std::array<char32_t, 256> programUnicode = unicodeOfCodes();

const platform::GlyphSet set16{16, program16, &programUnicode};
const platform::GlyphSet set14{14, program14, &programUnicode};

}  // namespace

const platform::GlyphSet& programGlyphSet(int height) { return height == 14 ? set14 : set16; }

}  // namespace screen
