#include "language/catalogue_file.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "language/catalogue.h"

namespace language {

namespace {

// A catalogue read from a file: its entries point into its bytes.
struct ReadCatalogue {
    std::string bytes;
    std::vector<CatalogueEntry> entries;
    Catalogue catalogue;
};

// The one in use, if one was read; it holds for the whole run.
std::unique_ptr<ReadCatalogue> inUse;

// The file's fields; none when the last one has no end.
std::vector<std::string_view> fieldsOf(std::string_view bytes) {
    std::vector<std::string_view> fields;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        if (end == std::string_view::npos) return {};
        fields.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    return fields;
}

bool ordered(const CatalogueEntry& a, const CatalogueEntry& b) {
    return std::tie(a.context, a.original) < std::tie(b.context, b.original);
}

}  // namespace

bool chooseCatalogueFile(std::string bytes) {
    auto read = std::make_unique<ReadCatalogue>();
    read->bytes = std::move(bytes);
    const std::vector<std::string_view> fields = fieldsOf(read->bytes);
    constexpr std::size_t header = 2;  // the mark and the code
    if (fields.size() < header || fields[0] != catalogueFileMark || fields[1].empty() ||
        (fields.size() - header) % 3 != 0)
        return false;
    for (std::size_t at = header; at < fields.size(); at += 3)
        read->entries.push_back({fields[at], fields[at + 1], fields[at + 2]});
    // Each entry after the one before it: the lookup searches them in halves.
    const auto& entries = read->entries;
    if (std::adjacent_find(entries.begin(), entries.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
            return !ordered(a, b);
        }) != entries.end())
        return false;
    read->catalogue = {fields[1], read->entries};
    useCatalogue(read->catalogue);
    inUse = std::move(read);  // the one before it, if any, is no longer in use
    return true;
}

}  // namespace language
