#include "organic/substance_names.h"

#include <cstdint>

#include "language/language.h"
#include "organic/substance_index.h"
#include "platform/text_screen_utf8.h"
#include "screen/kamenicky.h"
#include "screen/local_text.h"
#include "screen/spoken_text.h"

namespace organic {

namespace {

constexpr std::string_view substanceContext = "substance";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// A byte of a record as a character: ASCII, a Kamenický letter, or any other
// byte as the character of the same number, as the catalogues' template
// was made (tools/list_data_texts).
char32_t characterOf(std::uint8_t byte) {
    const std::size_t letter = byte - std::size_t{screen::firstKamenickyLetter};
    return letter < screen::kamenickyLetters.size() ? screen::kamenickyLetters[letter] : char32_t{byte};
}

// The first `letters` characters of a UTF-8 text.
std::string_view firstLetters(std::string_view utf8, std::size_t letters) {
    std::size_t at = 0;
    for (; at < utf8.size() && letters > 0; ++at) {
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0u) != 0x80u) --letters;
    }
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0u) == 0x80u) ++at;
    return utf8.substr(0, at);
}

}  // namespace

std::string catalogueName(std::string_view recordText) {
    std::string name;
    for (const char c : trimmed(recordText)) platform::appendUtf8(name, characterOf(static_cast<std::uint8_t>(c)));
    return name;
}

bool namesTranslated() { return language::chosenLanguage() != language::english; }

std::optional<std::string_view> translatedName(std::string_view recordText) {
    if (!namesTranslated()) return std::nullopt;
    const std::string english = catalogueName(recordText);
    if (english.empty()) return std::nullopt;
    const std::string_view translation = language::tr(substanceContext, english);
    // The same words (also the catalogue's silence, which gives back the
    // English itself) show the record as stored.
    if (translation == english) return std::nullopt;
    return firstLetters(translation, nameWidth);
}

std::string shownName(std::string_view recordText) {
    const std::optional<std::string_view> translation = translatedName(recordText);
    return translation ? screen::inScreenCodePage(*translation) : std::string(recordText);
}

std::string spokenName(std::string_view recordText) {
    const std::optional<std::string_view> translation = translatedName(recordText);
    return translation ? screen::spokenUtf8(*translation) : screen::spokenText(recordText);
}

std::string sortingName(std::string_view recordText) {
    const std::optional<std::string_view> translation = translatedName(recordText);
    return translation ? std::string(*translation) : catalogueName(recordText);
}

}  // namespace organic
