#include "graphics/font_letters.h"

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

const std::uint8_t* glyphRows(std::uint8_t code) {
    if (isAddedLetterCode(code)) return addedGlyphs[code - firstAddedLetter].rows.data();
    return &platform::standardGlyphs8[static_cast<std::size_t>(code) * 8];
}

}  // namespace graphics
