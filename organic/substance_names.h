#pragma once
// The names of the list's records in the language in use. The catalogues
// know a record's name by its English text as the index file stores it
// (context "substance"). A name the catalogue lacks, and every name in
// English, is shown and said as the file stores it, byte for byte.

#include <optional>
#include <string>
#include <string_view>

namespace organic {

// The record's name as the catalogues know it: without the blanks around it
// and the line end, its Kamenický letters in UTF-8.
std::string catalogueName(std::string_view recordText);

// The record's name in the language in use (UTF-8), at most nameWidth
// letters; nothing where the record is shown as stored: in English, for a
// name the catalogue lacks or translates as it stands, for an empty record.
std::optional<std::string_view> translatedName(std::string_view recordText);

// Whether the names of the list are looked up in a catalogue: in every
// language but English.
bool namesTranslated();

// The name as its list row shows it, in the text screens' code page: the
// translation, or the record as stored (its line end included).
std::string shownName(std::string_view recordText);

// The name as it is said (UTF-8).
std::string spokenName(std::string_view recordText);

// The name the list is sorted by in the language's order (UTF-8): the
// translation, or the name as the catalogues know it.
std::string sortingName(std::string_view recordText);

}  // namespace organic
