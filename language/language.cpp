/*
 * Chooses the language in use and looks texts up in its catalogue. A code is matched by its
 * language part, case ignored, against English and then each shipped catalogue. Choosing sets the
 * one pointer that every lookup reads, and useCatalogue sets it to a catalogue read at run time.
 * tr searches the chosen catalogue's entries in halves, so it relies on their order by context,
 * then original; with no catalogue a text comes back as it is.
 */
#include "language/language.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "language/catalogue.h"

namespace language {

namespace {

// The catalogue in use; none for English. A host sets it before the program
// starts, and it holds for the whole run (the program's resets leave it).
const Catalogue* chosenCatalogue = nullptr;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "cs_CZ.UTF-8", "de-AT", "de@euro" -> "cs", "de" (still in its own case).
std::string_view languagePart(std::string_view code) {
    // find_first_of gives npos when there is no separator, and the min keeps the whole code then:
    // "de@euro" gives "de", "cs" stays "cs".
    return code.substr(0, std::min(code.find_first_of("_-.@"), code.size()));
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// Whether a code names a language there is, and its catalogue (none for English).
struct Found {
    bool known = false;
    const Catalogue* catalogue = nullptr;
};

Found find(std::string_view code) {
    const std::string_view part = languagePart(code);
    // English is known but has no catalogue, so choosing it clears the chosen catalogue and tr
    // returns every text unchanged.
    if (sameLetters(part, english)) return {true, nullptr};
    for (const Catalogue& catalogue : shippedCatalogues()) {
        if (sameLetters(part, catalogue.code)) return {true, &catalogue};
    }
    return {};
}

std::string_view firstSet(std::initializer_list<std::string_view> values) {
    for (std::string_view value : values) {
        if (!value.empty()) return value;
    }
    return {};
}

}  // namespace

std::vector<std::string_view> languageCodes() {
    std::vector<std::string_view> codes{english};
    for (const Catalogue& catalogue : shippedCatalogues()) codes.push_back(catalogue.code);
    return codes;
}

bool chooseLanguage(std::string_view code) {
    const Found found = find(code);
    if (!found.known) return false;
    chosenCatalogue = found.catalogue;
    return true;
}

std::string_view languageOfLocale(const LocaleVariables& variables) {
    const std::string_view locale = firstSet({variables.lcAll, variables.lcMessages, variables.lang});
    // "C.UTF-8" counts as C as well; for C, POSIX or no locale at all the LANGUAGE list is not
    // read.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return english;
    std::string_view list = variables.language;
    while (!list.empty()) {
        // An item with no colon after it runs to the end of the list; items are tried in their
        // order of preference.
        const std::size_t colon = std::min(list.find(':'), list.size());
        const Found found = find(list.substr(0, colon));
        if (found.known) return found.catalogue != nullptr ? found.catalogue->code : english;
        // The min keeps the prefix within the list when the last item has no colon, which leaves
        // the list empty and ends the loop.
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    const Found found = find(locale);
    return found.catalogue != nullptr ? found.catalogue->code : english;
}

void useCatalogue(const Catalogue& catalogue) { chosenCatalogue = &catalogue; }

std::string_view chosenLanguage() { return chosenCatalogue != nullptr ? chosenCatalogue->code : english; }

std::string_view tr(std::string_view original) { return tr({}, original); }

std::string_view tr(std::string_view context, std::string_view original) {
    if (chosenCatalogue == nullptr) return original;
    const auto entries = chosenCatalogue->entries;
    // The key is the same tuple that orders the entries, so lower_bound lands on the first entry
    // not below it.
    const auto key = std::tie(context, original);
    const auto at = std::lower_bound(
        entries.begin(), entries.end(), key,
        [](const CatalogueEntry& entry, const auto& k) { return std::tie(entry.context, entry.original) < k; });
    // Both the context and the original must match: an entry with the same original under another
    // context is not used, and the English text is returned.
    if (at == entries.end() || at->context != context || at->original != original) return original;
    return at->translation;
}

}  // namespace language
