#include "screen/spoken_text.h"

#include <cstdint>

#include "platform/text_screen_utf8.h"
#include "screen/kamenicky.h"

namespace screen {

namespace {

constexpr std::uint8_t firstPictorialGlyph = firstKamenickyLetter + kamenickyLetters.size();

// A printable ASCII character or a Kamenický letter; everything else reads as
// a blank.
bool readable(std::uint8_t byte) { return (byte > ' ' && byte < 0x7F) || (byte >= 0x80 && byte < firstPictorialGlyph); }

}  // namespace

std::string spokenText(std::string_view programText) {
    std::string text;
    bool blankPending = false;
    for (const char c : programText) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (!readable(byte)) {
            blankPending = !text.empty();
            continue;
        }
        if (blankPending) text += ' ';
        blankPending = false;
        platform::appendUtf8(text, byte < 0x80 ? char32_t{byte} : kamenickyLetters[byte - firstKamenickyLetter]);
    }
    return text;
}

std::string placeInList(std::string_view entry, std::size_t position, std::size_t count) {
    return std::string(entry) + ", " + std::to_string(position) + " of " + std::to_string(count);
}

std::string spokenCharacter(char programCharacter) {
    const std::string text = spokenText(std::string_view(&programCharacter, 1));
    return text.empty() ? "space" : text;
}

}  // namespace screen
