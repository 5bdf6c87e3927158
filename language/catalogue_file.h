#pragma once
// A language's catalogue as a file of its own, for a host that fetches the
// catalogue of the language chosen instead of carrying them all (the
// browser): tools/make_catalogues writes it from the language's PO file, and
// the host gives its bytes to the program before the program starts.
//
// The file is UTF-8 text in fields, each ended by a NUL byte: the mark
// catalogueFileMark, the language's code, then each entry's context (empty
// for a text without one), original and translation, the entries ordered as
// a Catalogue's (catalogue.h).

#include <string>
#include <string_view>

namespace language {

inline constexpr std::string_view catalogueFileMark = "Elemarium catalogue 1";

// Makes the catalogue in a file's bytes the language in use, for the rest
// of the run (the bytes are kept). False, and the language unchanged, when
// the bytes are no catalogue file: another mark, a field without its end, an
// entry without its translation, entries out of order.
bool chooseCatalogueFile(std::string bytes);

}  // namespace language
