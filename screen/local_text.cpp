/*
 * Turns UTF-8 program texts into the bytes the text screens draw, then shapes them for fixed
 * fields. inScreenCodePage chooses Kamenický bytes in glyph mode or for English, else code page
 * 437 with missing letters unaccented; localText looks a text up and converts it. fitted, paddedTo
 * and withArrows count bytes as cells, so they take converted text.
 */
#include "screen/local_text.h"

#include <optional>

#include "language/language.h"
#include "language/letters.h"
#include "language/utf8.h"
#include "platform/codepage.h"
#include "screen/display_flags.h"
#include "screen/kamenicky.h"

namespace screen {

namespace {

// A letter with the standard PC glyphs: the character set's own where it
// has it, else the letter without its accent.
char pcByte(char32_t c) {
    // ASCII passes through; the table search starts at 0x80.
    if (c < 0x80) return static_cast<char>(c);
    for (std::size_t code = 0x80; code < platform::codePage437.size(); ++code) {
        if (platform::codePage437[code] == c) return static_cast<char>(code);
    }
    const std::optional<char32_t> plain = language::withoutAccent(c);
    return plain ? static_cast<char>(*plain) : '?';
}

}  // namespace

std::string inScreenCodePage(std::string_view utf8) {
    const bool kamenicky = glyphMode() || language::chosenLanguage() == language::english;
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const language::DecodedCharacter decoded = language::decodeUtf8(utf8, at);
        // An undecodable byte becomes one '?' and decoding resumes at the next byte.
        if (decoded.length == 0) {
            out += '?';
            ++at;
            continue;
        }
        at += decoded.length;
        if (!kamenicky) {
            out += pcByte(decoded.character);
            continue;
        }
        // kamenickyByte gives 0 for a character outside the code page.
        const std::uint8_t byte = kamenickyByte(decoded.character);
        out += byte != 0 ? static_cast<char>(byte) : '?';
    }
    return out;
}

std::string localText(std::string_view english) { return inScreenCodePage(language::tr(english)); }

std::string localText(std::string_view context, std::string_view english) {
    return inScreenCodePage(language::tr(context, english));
}

std::string fitted(std::string_view text, std::size_t width) {
    // substr clamps a short text; "Quit" at width 6 becomes "Quit  ", at width 2 "Qu".
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string paddedTo(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) out.resize(width, ' ');
    return out;
}

std::string withArrows(std::string_view text) {
    constexpr std::string_view place = "{arrows}";
    std::string out(text);
    const std::size_t at = out.find(place);
    // Only the first {arrows} is replaced: eight characters become five bytes.
    if (at != std::string::npos) out.replace(at, place.size(), "\xC9\xFA,\xCA\xFB");
    return out;
}

}  // namespace screen
