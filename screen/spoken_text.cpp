#include "screen/spoken_text.h"

#include <cstdint>

#include "platform/text_screen_utf8.h"
#include "screen/program_glyphs.h"
#include "screen/spoken_phrases.h"

namespace screen {

namespace {

// A byte of the program's text as the program's glyph set shows it: ASCII,
// a Kamenický letter, a sign or a picture (platform::readableCharacter tells
// which are read).
char32_t characterOf(std::uint8_t byte) { return (*programGlyphSet(16).unicode)[byte]; }

}  // namespace

std::string spokenText(std::string_view programText) {
    std::string text;
    bool blankPending = false;
    for (const char c : programText) {
        const char32_t character = characterOf(static_cast<std::uint8_t>(c));
        if (!platform::readableCharacter(character)) {
            blankPending = !text.empty();
            continue;
        }
        if (blankPending) text += ' ';
        blankPending = false;
        platform::appendUtf8(text, character);
    }
    return text;
}

std::string placeInList(std::string_view entry, std::size_t position, std::size_t count) {
    return phrase(Phrase::placeInList, {entry, std::to_string(position), std::to_string(count)});
}

std::string spokenCharacter(char programCharacter) {
    const std::string text = spokenText(std::string_view(&programCharacter, 1));
    return text.empty() ? std::string(phrase(Phrase::space)) : text;
}

}  // namespace screen
