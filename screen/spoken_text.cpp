#include "screen/spoken_text.h"

#include <cstdint>
#include <utility>

#include "language/utf8.h"
#include "platform/text_screen_utf8.h"
#include "screen/program_glyphs.h"
#include "screen/spoken_phrases.h"

namespace screen {

namespace {

// A byte of the program's text as the program's glyph set shows it: ASCII,
// a Kamenický letter, a sign or a picture (platform::readableCharacter tells
// which are read).
char32_t characterOf(std::uint8_t byte) { return (*programGlyphSet(16).unicode)[byte]; }

// Words read out, character by character: what is not read makes a blank
// between the words, where there are words on both sides.
class ReadOut {
public:
    void add(char32_t character) {
        if (!platform::readableCharacter(character)) {
            blankPending_ = !text_.empty();
            return;
        }
        if (blankPending_) text_ += ' ';
        blankPending_ = false;
        platform::appendUtf8(text_, character);
    }
    std::string words() && { return std::move(text_); }

private:
    std::string text_;
    bool blankPending_ = false;
};

}  // namespace

std::string spokenText(std::string_view programText) {
    ReadOut read;
    for (const char c : programText) read.add(characterOf(static_cast<std::uint8_t>(c)));
    return std::move(read).words();
}

std::string spokenUtf8(std::string_view text) {
    ReadOut read;
    for (std::size_t at = 0; at < text.size();) {
        const language::DecodedCharacter decoded = language::decodeUtf8(text, at);
        at += decoded.length == 0 ? 1 : decoded.length;
        if (decoded.length != 0) read.add(decoded.character);
    }
    return std::move(read).words();
}

std::string placeInList(std::string_view entry, std::size_t position, std::size_t count) {
    return phrase(Phrase::placeInList, {entry, std::to_string(position), std::to_string(count)});
}

std::string spokenCharacter(char programCharacter) {
    const std::string text = spokenText(std::string_view(&programCharacter, 1));
    return text.empty() ? std::string(phrase(Phrase::space)) : text;
}

}  // namespace screen
