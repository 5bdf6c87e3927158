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

#include <cstdio>
#include <optional>
#include <string>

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

// The character as UTF-8, for the comment that names each line.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The glyphs are used as drawn: every font must be 8 pixels wide and as high
// as the glyphs.
std::string checkFonts(std::span<const tools::PsfFont> fonts, std::span<char* const> paths, int height) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i].height != height || fonts[i].bytesPerGlyph != height) {
            return std::string(paths[i]) + " is " + std::to_string(fonts[i].height) + " rows high, not " +
                   std::to_string(height);
        }
    }
    return "";
}

bool writeGlyph(std::FILE* out, std::span<const tools::PsfFont> fonts, int, int code, char32_t wanted) {
    const std::optional<std::span<const std::uint8_t>> glyph = tools::findGlyph(fonts, wanted);
    if (!glyph) return false;
    std::fprintf(out, "    {0x%02X, {", code);
    const char* separator = "";
    for (const std::uint8_t row : *glyph) {
        std::fprintf(out, "%s0x%02X", separator, row);
        separator = ", ";
    }
    // Quoted, so that a backslash never ends the line and continues the comment.
    std::fprintf(out, "}},  // '%s'\n", utf8(wanted).c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::runGlyphGenerator(argc, argv,
                                    {.name = "make_program_glyphs",
                                     .what = "the program's letters",
                                     .checkFonts = checkFonts,
                                     .characterAt = letterAt,
                                     .writeGlyph = writeGlyph});
}
