// Build-time generator: takes the letters the graphics screens' 8x8 font
// gains (graphics/font_letters.h: the Czech letters of translated titles) out
// of the packaged 8x8 VGA console font and writes them as C++
// initialisers, one glyph per line: `{code, {row, ...}},  // character`.
//
//   make_graphics_letters 8 OUTPUT.inc FONT.psf.gz [FONT.psf.gz ...]

#include <optional>

#include "graphics/font_letters.h"
#include "tools/glyph_generator.h"

namespace {

std::optional<char32_t> addedLetterAt(int code) {
    if (!graphics::isAddedLetterCode(static_cast<std::size_t>(code))) return std::nullopt;
    return graphics::addedLetters[static_cast<std::size_t>(code - graphics::firstAddedLetter)];
}

}  // namespace

int main(int argc, char** argv) {
    return tools::runGlyphGenerator(argc, argv,
                                    {.name = "make_graphics_letters",
                                     .what = "the letters the graphics font gains",
                                     .checkFonts = tools::fontsOfHeight,
                                     .characterAt = addedLetterAt,
                                     .writeGlyph = tools::writeGlyphAsDrawn});
}
