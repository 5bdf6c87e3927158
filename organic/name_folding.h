#pragma once
// How the substance search compares names: accents of the Czech letters
// folded away, A-Z lower-cased, spaces around the typed text ignored, and,
// for names written with commas between their locants, a comma as a full
// stop.

#include <span>

namespace organic {

// Replaces the accented Kamenický letters of the folding table by plain
// letters, in place, up to the terminator; every other byte stays.
void foldAccents(std::span<char> text);
// Changes A-Z into a-z, in place, up to the terminator; nothing else.
void lowerCase(std::span<char> text);
// Changes commas into full stops, in place, up to the terminator.
void fullStopsForCommas(std::span<char> text);
// Removes the spaces at the start and at the end, in place; spaces inside stay.
void trimSpaces(std::span<char> text);

}  // namespace organic
