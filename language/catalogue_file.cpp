#include "language/catalogue_file.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <utility>

#include "language/catalogue.h"

namespace language {

namespace {

// A catalogue read from a file: its entries point into its bytes.
struct ReadCatalogue {
    std::string bytes;
    std::unique_ptr<CatalogueEntry[]> entries;
    Catalogue catalogue;
};

// The one in use, if one was read; it holds for the whole run.
std::unique_ptr<ReadCatalogue> inUse;

// Takes the field at the start of `rest`; false when there is none with its end.
bool takeField(std::string_view& rest, std::string_view& field) {
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos) return false;
    field = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return true;
}

bool ordered(const CatalogueEntry& a, const CatalogueEntry& b) {
    return std::tie(a.context, a.original) < std::tie(b.context, b.original);
}

}  // namespace

bool chooseCatalogueFile(std::string bytes) {
    auto read = std::make_unique<ReadCatalogue>();
    read->bytes = std::move(bytes);
    std::string_view rest = read->bytes;
    std::string_view mark;
    std::string_view code;
    if (!takeField(rest, mark) || mark != catalogueFileMark || !takeField(rest, code) || code.empty()) return false;
    const auto fields = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\0'));
    if (fields % 3 != 0 || (!rest.empty() && rest.back() != '\0')) return false;
    read->entries = std::make_unique<CatalogueEntry[]>(fields / 3);
    const std::span entries(read->entries.get(), fields / 3);
    for (CatalogueEntry& entry : entries) {  // every field is there: they were counted
        takeField(rest, entry.context);
        takeField(rest, entry.original);
        takeField(rest, entry.translation);
    }
    // Each entry after the one before it: the lookup searches them in halves.
    if (std::adjacent_find(entries.begin(), entries.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
            return !ordered(a, b);
        }) != entries.end())
        return false;
    read->catalogue = {code, entries};
    useCatalogue(read->catalogue);
    inUse = std::move(read);  // the one before it, if any, is no longer in use
    return true;
}

}  // namespace language
