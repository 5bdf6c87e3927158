// Build-time generator: takes the letters of the program's own glyph set out
// of packaged bold console fonts and writes them as C++ initialisers, one
// glyph per line: `{code, {row, row, ...}},  // character`.
//
//   program_glyphs HEIGHT OUTPUT.inc FONT.psf.gz [FONT.psf.gz ...]
//
// The letters are ASCII 0x20..0x7E and the Kamenický characters 0x80..0xAF,
// each looked up through the fonts' Unicode tables by the character its code
// shows; each is taken from the first font that has it. The fonts must be
// 8 pixels wide and HEIGHT rows high: these glyphs are used as drawn, never
// resampled. The other codes of the set (PC symbols, pictorial glyphs) are
// not this generator's business.

#include <optional>

#include "screen/kamenicky.h"
#include "tools/glyph_generator.h"

namespace {

// The character the program's glyph set shows at `code`, for the codes that
// hold letters.
std::optional<char32_t> letterAt(int code) {
    if (code >= 0x20 && code <= 0x7E) return static_cast<char32_t>(code);
    const int first = screen::firstKamenickyLetter;
    if (code >= first && code < first + static_cast<int>(screen::kamenickyLetters.size())) {
        return screen::kamenickyLetters[static_cast<std::size_t>(code - first)];
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::runGlyphGenerator(argc, argv,
                                    {.name = "make_program_glyphs",
                                     .what = "the program's letters",
                                     .checkFonts = tools::fontsOfHeight,
                                     .characterAt = letterAt,
                                     .writeGlyph = tools::writeGlyphAsDrawn});
}
