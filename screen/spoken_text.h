#pragma once
// How the screens put what they show into words (platform/speech.h): the
// program's texts, kept in the Kamenický code page, as UTF-8 for a listener,
// and the place of an entry in a list. Built only when somebody listens
// (screen/announce.h).

#include <cstddef>
#include <string>
#include <string_view>

namespace screen {

// A text of the program as it is read out: its Kamenický letters in UTF-8,
// the pictorial glyphs, control codes and runs of blanks as one space, no
// blanks at either end.
std::string spokenText(std::string_view programText);

// A text in the language in use (UTF-8, as language::tr gives it) as it is
// read out, alike: control codes and runs of blanks as one space, no blanks
// at either end. Bytes that are not UTF-8 are left out.
std::string spokenUtf8(std::string_view text);

// An entry and its place among its neighbours: "Periodic table, 1 of 4".
std::string placeInList(std::string_view entry, std::size_t position, std::size_t count);

// A single character, as it is read out when typed or passed over; a blank
// is "space".
std::string spokenCharacter(char programCharacter);

}  // namespace screen
