#include "language/collation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "language/letters.h"
#include "language/utf8.h"

namespace language {

namespace {

// A letter's place at each level.
struct Weights {
    std::uint16_t primary = 0;  // 0: not weighed at the first level
    std::uint8_t accent = 1;    // 1 for the plain letter
    std::uint8_t letterCase = 1;
};

// The punctuation that sorts first, in this order, then the digits.
constexpr std::u32string_view leadingPunctuation = U" ,-.()";
constexpr std::uint16_t firstDigit = 16;
constexpr std::uint16_t firstLetter = 32;

// A language's letters in their order; an accented letter named here is a
// letter of its own, every other counts as its base letter at the first level.
struct Alphabet {
    std::string_view code;
    std::u32string_view letters;  // lower case; U'\x01' stands for "ch"
    bool chDigraph = false;
    bool sharpSAsSs = false;
};

constexpr char32_t ch = U'\x01';
constexpr Alphabet alphabets[] = {
    {"cs", U"abcčdefgh\x01ijklmnopqrřsštuvwxyzž", true, false},
    {"de", U"abcdefghijklmnopqrstuvwxyz", false, true},
};

char32_t lowered(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

const Alphabet* alphabetOf(std::string_view code) {
    for (const Alphabet& alphabet : alphabets) {
        if (alphabet.code == code) return &alphabet;
    }
    return nullptr;
}

std::uint16_t placeIn(const Alphabet& alphabet, char32_t lower) {
    const std::size_t at = alphabet.letters.find(lower);
    return at == std::u32string_view::npos ? 0 : static_cast<std::uint16_t>(firstLetter + at);
}

// The weights of one letter (c already decoded, `next` the one after it, for
// the digraph); `consumed` is set to the letters taken (2 for "ch").
std::vector<Weights> weigh(const Alphabet* alphabet, char32_t c, char32_t next, int& consumed) {
    consumed = 1;
    const std::uint8_t letterCase = lowered(c) != c ? 2 : 1;
    if (const std::size_t punctuation = leadingPunctuation.find(c); punctuation != std::u32string_view::npos) {
        return {{static_cast<std::uint16_t>(1 + punctuation), 1, 1}};
    }
    if (c >= U'0' && c <= U'9') return {{static_cast<std::uint16_t>(firstDigit + (c - U'0')), 1, 1}};
    if (alphabet == nullptr) {
        return {{static_cast<std::uint16_t>(firstLetter + std::min<char32_t>(lowered(c), 0xFFFF - firstLetter)), 1,
                 letterCase}};
    }
    const char32_t lower = lowered(c);
    if (alphabet->chDigraph && lower == U'c' && lowered(next) == U'h') {
        consumed = 2;
        return {{placeIn(*alphabet, ch), 1, letterCase}};
    }
    if (alphabet->sharpSAsSs && c == U'ß') {
        const std::uint16_t s = placeIn(*alphabet, U's');
        return {{s, 2, 1}, {s, 2, 1}};
    }
    if (const std::uint16_t own = placeIn(*alphabet, lower); own != 0) return {{own, 1, letterCase}};
    for (const AccentedLetter& letter : accentedLetters) {
        if (c == letter.lower || c == letter.upper) {
            if (const std::uint16_t own = placeIn(*alphabet, letter.lower); own != 0) {
                return {{own, 1, static_cast<std::uint8_t>(c == letter.upper ? 2 : 1)}};
            }
            return {{placeIn(*alphabet, static_cast<char32_t>(letter.base)), letter.accent,
                     static_cast<std::uint8_t>(c == letter.upper ? 2 : 1)}};
        }
    }
    // Anything else (other punctuation, other scripts) after the leading
    // punctuation, before the digits.
    return {{static_cast<std::uint16_t>(1 + leadingPunctuation.size()), 1, 1}};
}

}  // namespace

std::string sortKey(std::string_view name, std::string_view languageCode) {
    const Alphabet* alphabet = alphabetOf(languageCode);
    std::vector<char32_t> characters;
    for (std::size_t at = 0; at < name.size();) {
        const DecodedCharacter decoded = decodeUtf8(name, at);
        characters.push_back(decoded.length == 0 ? U'\uFFFD' : decoded.character);
        at += decoded.length == 0 ? 1 : decoded.length;
    }
    std::vector<Weights> weights;
    for (std::size_t i = 0; i < characters.size();) {
        int consumed = 1;
        const char32_t next = i + 1 < characters.size() ? characters[i + 1] : U'\0';
        for (const Weights& w : weigh(alphabet, characters[i], next, consumed)) weights.push_back(w);
        i += static_cast<std::size_t>(consumed);
    }
    // Level by level, each level's weights followed by a 0 that sorts a
    // shorter name first; the first level's weights in two bytes each.
    std::string key;
    for (const Weights& w : weights) {
        key += static_cast<char>(w.primary >> 8);
        key += static_cast<char>(w.primary & 0xFF);
    }
    key += '\0';
    key += '\0';
    for (const Weights& w : weights) key += static_cast<char>(w.accent);
    key += '\0';
    for (const Weights& w : weights) key += static_cast<char>(w.letterCase);
    return key;
}

}  // namespace language
