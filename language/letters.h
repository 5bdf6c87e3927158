#pragma once
// The accented Latin letters of the languages the program knows: the letter
// each is made from and the rank of its accent among that letter's, for the
// dictionary order and for a display that lacks the accented letter.

#include <cstdint>
#include <optional>

namespace language {

struct AccentedLetter {
    char32_t lower = 0;
    char32_t upper = 0;
    char base = 'a';          // the plain letter, lower case
    std::uint8_t accent = 2;  // 1 would be the plain letter
};

// clang-format off
inline constexpr AccentedLetter accentedLetters[] = {
    {U'á', U'Á', 'a', 2}, {U'ä', U'Ä', 'a', 3}, {U'č', U'Č', 'c', 2}, {U'ď', U'Ď', 'd', 2},
    {U'é', U'É', 'e', 2}, {U'ě', U'Ě', 'e', 3}, {U'í', U'Í', 'i', 2}, {U'ĺ', U'Ĺ', 'l', 2},
    {U'ľ', U'Ľ', 'l', 3}, {U'ň', U'Ň', 'n', 2}, {U'ó', U'Ó', 'o', 2}, {U'ô', U'Ô', 'o', 3},
    {U'ö', U'Ö', 'o', 4}, {U'ŕ', U'Ŕ', 'r', 2}, {U'ř', U'Ř', 'r', 3}, {U'š', U'Š', 's', 2},
    {U'ť', U'Ť', 't', 2}, {U'ú', U'Ú', 'u', 2}, {U'ů', U'Ů', 'u', 3}, {U'ü', U'Ü', 'u', 4},
    {U'ý', U'Ý', 'y', 2}, {U'ž', U'Ž', 'z', 2},
};
// clang-format on

// The plain letter an accented one is made from, in its case; nothing for
// a letter not in the table.
constexpr std::optional<char32_t> withoutAccent(char32_t c) {
    for (const AccentedLetter& letter : accentedLetters) {
        if (c == letter.lower) return static_cast<char32_t>(letter.base);
        if (c == letter.upper) return static_cast<char32_t>(letter.base - 'a' + 'A');
    }
    return std::nullopt;
}

}  // namespace language
