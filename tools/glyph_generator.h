#pragma once
// What the build-time glyph generators share: their command line
//
//   NAME HEIGHT OUTPUT.inc FONT.psf.gz [FONT.psf.gz ...]
//
// loading the packaged fonts, writing the table one glyph a line after a
// first line that says what it holds, and reporting each character that no
// font has (the generator then fails, after writing all the others).

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/psf_font.h"

namespace tools {

struct GlyphGenerator {
    const char* name = "";  // for the messages
    const char* what = "";  // what the table holds, for its first line
    // An empty text when the fonts serve for glyphs of this height, else why not.
    std::string (*checkFonts)(std::span<const PsfFont> fonts, std::span<char* const> paths, int height) = nullptr;
    // The character the table wants at a code; nothing for a code it leaves out.
    std::optional<char32_t> (*characterAt)(int code) = nullptr;
    // Writes the line of a code; false, with nothing written, when no font has
    // what it needs.
    bool (*writeGlyph)(std::FILE* out, std::span<const PsfFont> fonts, int height, int code, char32_t wanted) = nullptr;
};

int runGlyphGenerator(int argc, char** argv, const GlyphGenerator& generator);

// The checkFonts of glyphs used as drawn, never resampled: every font 8
// pixels wide and as high as the glyphs.
std::string fontsOfHeight(std::span<const PsfFont> fonts, std::span<char* const> paths, int height);

// The writeGlyph of glyphs used as drawn: `{code, {row, ...}},  // 'letter'`.
bool writeGlyphAsDrawn(std::FILE* out, std::span<const PsfFont> fonts, int height, int code, char32_t wanted);

// The glyph of a character in the first font that has it.
std::optional<std::span<const std::uint8_t>> findGlyph(std::span<const PsfFont> fonts, char32_t c);

}  // namespace tools
