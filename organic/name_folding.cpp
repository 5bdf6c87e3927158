/*
 * Rewrites a NUL-ended text in place, one byte at a time, with its letters as Kamenický bytes. The
 * text can have its listed accented letters folded to their plain letters, its ASCII capitals
 * lowered, its commas turned into full stops, or its blanks trimmed from both ends. Every pass
 * reads the text only up to its first NUL, or to the end of the span when it holds none.
 */
#include "organic/name_folding.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "screen/kamenicky.h"

namespace organic {

namespace {

struct Fold {
    char32_t letter;
    char plain;
};

// The accented letters the search disregards. ü, ľ, ô, ů, Ü, Ľ, ú, ß, ŕ and Ŕ
// are not folded.
// clang-format off
constexpr std::array<Fold, 34> folds{{
    {U'ä', 'a'}, {U'á', 'a'}, {U'Ä', 'A'}, {U'Á', 'A'},
    {U'č', 'c'}, {U'Č', 'C'},
    {U'ď', 'd'}, {U'Ď', 'D'},
    {U'é', 'e'}, {U'ě', 'e'}, {U'Ě', 'E'}, {U'É', 'E'},
    {U'í', 'i'}, {U'Í', 'I'},
    {U'ĺ', 'l'}, {U'Ĺ', 'L'},
    {U'ň', 'n'}, {U'Ň', 'N'},
    {U'ö', 'o'}, {U'ó', 'o'}, {U'Ó', 'O'}, {U'Ö', 'O'},
    {U'ř', 'r'}, {U'Ř', 'R'},
    {U'š', 's'}, {U'Š', 'S'},
    {U'ť', 't'}, {U'Ť', 'T'},
    {U'Ú', 'U'}, {U'Ů', 'U'},
    {U'ý', 'y'}, {U'Ý', 'Y'},
    {U'ž', 'z'}, {U'Ž', 'Z'},
}};
// clang-format on

// The plain letter of every Kamenický byte, or 0 where the byte stays.
constexpr std::array<char, 256> foldingTable() {
    std::array<char, 256> table{};
    for (const Fold& fold : folds) table[screen::kamenickyByte(fold.letter)] = fold.plain;
    return table;
}
// Built at compile time from the folds, indexed by the Kamenický byte of each accented letter.
constexpr std::array<char, 256> plainLetter = foldingTable();

std::size_t textLength(std::span<char> text) {
    const void* end = std::memchr(text.data(), '\0', text.size());
    return end == nullptr ? text.size() : static_cast<std::size_t>(static_cast<const char*>(end) - text.data());
}

}  // namespace

void foldAccents(std::span<char> text) {
    for (std::size_t i = 0; i < textLength(text); ++i) {
        // A byte that no fold names gives 0 and is left as it is, so ASCII and the unfolded
        // letters pass through unchanged.
        const char plain = plainLetter[static_cast<std::uint8_t>(text[i])];
        if (plain != 0) text[i] = plain;
    }
}

void lowerCase(std::span<char> text) {
    for (std::size_t i = 0; i < textLength(text); ++i) {
        if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
    }
}

void fullStopsForCommas(std::span<char> text) {
    for (std::size_t i = 0; i < textLength(text); ++i) {
        if (text[i] == ',') text[i] = '.';
    }
}

void trimSpaces(std::span<char> text) {
    std::size_t end = textLength(text);
    while (end > 0 && text[end - 1] == ' ') --end;
    std::size_t start = 0;
    while (start < end && text[start] == ' ') ++start;
    // The kept characters move to the front; when every character is a blank, end equals start and
    // nothing moves.
    std::memmove(text.data(), text.data() + start, end - start);
    // A trimmed text that still fills the span has no room for a NUL and ends at the span's end.
    // For example, "  ab " in a 5-byte span gives end 4 and start 2, so "ab" moves to the front
    // and byte 2 becomes NUL.
    if (end - start < text.size()) text[end - start] = '\0';
}

}  // namespace organic
