#pragma once
// Reads a gettext PO file into its entries, as make_catalogues needs them:
// the header's language, and each translated entry with the line of its
// msgid. Fuzzy, obsolete and untranslated entries are left out (they are not
// translations yet). A line the reader cannot take is an error naming it.

#include <string>
#include <vector>

namespace tools {

struct PoEntry {
    std::string context;
    std::string original;
    std::string translation;
    int line = 0;  // of the msgid
};

struct PoFile {
    std::string language;  // the header's Language
    std::vector<PoEntry> entries;
    int untranslated = 0;  // entries without a translation, fuzzy ones included
};

struct PoResult {
    PoFile file;
    std::string error;  // "LINE: what is wrong"; empty when read
};

PoResult readPoFile(const std::string& text);

}  // namespace tools
