/*
 * Converts UTF-8 text into the font's bytes and finds the eight glyph rows behind each byte. Codes
 * 0xB0 to 0xC7 use the generated Czech glyph table, and every other code uses the platform's
 * standard 8x8 table.
 */
#include "graphics/font_letters.h"

#include "language/utf8.h"
#include "platform/standard_glyphs.h"

namespace graphics {

namespace {

struct AddedGlyph {
    std::uint8_t code = 0;
    std::array<std::uint8_t, 8> rows{};
};

constexpr AddedGlyph addedGlyphs[] = {
#include "graphics/graphics_letters_8.inc"
};
static_assert(std::size(addedGlyphs) == addedLetters.size());

}  // namespace

std::string inFontBytes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const language::DecodedCharacter decoded = language::decodeUtf8(utf8, at);
        // A decode length of 0 means the byte can't be decoded. It becomes '?', and the loop steps
        // one byte so it always moves forward.
        const std::uint8_t byte = decoded.length == 0 ? 0 : fontByte(decoded.character);
        out += byte != 0 ? static_cast<char>(byte) : '?';
        at += decoded.length == 0 ? 1 : decoded.length;
    }
    return out;
}

const std::uint8_t* glyphRows(std::uint8_t code) {
    if (isAddedLetterCode(code)) return addedGlyphs[code - firstAddedLetter].rows.data();
    return &platform::standardGlyphs8[static_cast<std::size_t>(code) * 8];
}

}  // namespace graphics
