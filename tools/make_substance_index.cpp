// Writes the substance index file, data/vzorceus.ndx, in the format of
// organic/substance_index.h: one record per substance (the name padded with
// spaces, then CR LF), in alphabetical order.
//
//   make_substance_index OUTPUT
//
// The names are those of the program's formula table, so that every name of
// the list leads to a drawing. Where the table keeps only the stem of a name
// (its compared part), the list spells the name out. Two names of the table
// are not listed: "benzencarbaldehyde", a misspelling the table accepts so
// that it still leads to the drawing, and "thiol", the name of a class of
// compounds rather than of one substance.

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "organic/formula_table.h"
#include "organic/substance_index.h"

namespace {

struct Spelling {
    std::string_view stem;
    std::string_view name;
};
constexpr Spelling spelledOut[] = {
    {"anilin", "aniline"},           {"cyclohexan", "cyclohexane"}, {"cyclopentan", "cyclopentane"},
    {"isoquinolin", "isoquinoline"}, {"quinin", "quinine"},         {"quinolin", "quinoline"},
};
constexpr std::string_view notListed[] = {"benzencarbaldehyde", "thiol"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_substance_index OUTPUT\n");
        return 2;
    }
    std::vector<std::string> names;
    for (const organic::FormulaName& entry : organic::formulaTable()) {
        std::string_view name = entry.name;
        if (std::find(std::begin(notListed), std::end(notListed), name) != std::end(notListed)) continue;
        for (const Spelling& spelling : spelledOut) {
            if (name == spelling.stem) name = spelling.name;
        }
        names.emplace_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    if (names.size() != organic::substanceCount) {
        std::fprintf(stderr, "make_substance_index: %zu names, not %u\n", names.size(),
                     static_cast<unsigned>(organic::substanceCount));
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "make_substance_index: cannot write %s\n", argv[1]);
        return 1;
    }
    for (const std::string& name : names) {
        std::string record = name;
        record.resize(organic::nameWidth, ' ');
        record += "\r\n";
        static_assert(organic::recordBytes == organic::nameWidth + 2);
        std::fwrite(record.data(), 1, record.size(), out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
