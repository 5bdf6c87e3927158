// Build-time generator: takes the PC's standard glyph set (code page 437) out
// of packaged VGA console fonts and writes it as a C++ byte list, one glyph
// per line, for the virtual PC's display adapter.
//
//   standard_glyphs HEIGHT OUTPUT.inc FONT.psf.gz [FONT.psf.gz ...]
//
// No single packaged font holds all 256 characters, so each character is
// taken from the first font that has it (or, for the few the fonts lack
// altogether, the nearest stand-in). A glyph from a font of another height is
// resampled to HEIGHT rows.

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/codepage.h"
#include "tools/glyph_generator.h"

namespace {

// Characters no packaged VGA font has, and the ones whose glyph stands in.
char32_t standIn(char32_t c) {
    switch (c) {
        case 0x25BA:
            return 0x25B6;  // black right-pointing pointer -> triangle
        case 0x25C4:
            return 0x25C0;  // black left-pointing pointer -> triangle
        case 0x2302:
            return 0x25B3;  // house -> white up-pointing triangle
        case 0x20A7:
            return 'P';  // peseta sign
        case 0x2310:
            return 0x00AC;  // reversed not sign -> not sign
        default:
            return c;
    }
}

std::vector<std::uint8_t> resample(std::span<const std::uint8_t> glyph, int height) {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(height));
    const std::size_t from = glyph.size();
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = glyph[row * from / rows.size()];
    return rows;
}

std::optional<char32_t> characterAt(int code) { return platform::codePage437[static_cast<std::size_t>(code)]; }

bool writeGlyph(std::FILE* out, std::span<const tools::PsfFont> fonts, int height, int code, char32_t wanted) {
    std::optional<std::span<const std::uint8_t>> glyph = tools::findGlyph(fonts, wanted);
    if (!glyph) glyph = tools::findGlyph(fonts, standIn(wanted));
    if (!glyph) return false;
    std::fprintf(out, "    ");
    for (const std::uint8_t row : resample(*glyph, height)) std::fprintf(out, "0x%02X, ", row);
    std::fprintf(out, "// %02X\n", code);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::runGlyphGenerator(argc, argv,
                                    {.name = "make_standard_glyphs",
                                     .what = "code page 437",
                                     .characterAt = characterAt,
                                     .writeGlyph = writeGlyph});
}
