#pragma once
// A language's catalogue as the program carries it: the translations of its
// texts, built from the language's PO file in po/ (tools/make_catalogues).
// The English text is the key, with a context where the same English words
// mean different things; every text is UTF-8.

#include <span>
#include <string_view>

namespace language {

struct CatalogueEntry {
    std::string_view context;  // empty for a text without one
    std::string_view original;
    std::string_view translation;
};

struct Catalogue {
    std::string_view code;                    // "cs", as the PO file's Language header gives it
    std::span<const CatalogueEntry> entries;  // ordered by context, then original, byte by byte
};

// The catalogues built into the program, one per language beside English
// (none where the host fetches the catalogue of the language chosen:
// catalogue_file.h).
std::span<const Catalogue> shippedCatalogues();

// Makes a catalogue the language in use (catalogue_file.cpp, for one read
// at run time); it must last as long as it is in use.
void useCatalogue(const Catalogue& catalogue);

}  // namespace language
