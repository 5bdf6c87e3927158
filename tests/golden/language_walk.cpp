#include "tests/golden/language_walk.h"

namespace golden {

namespace {

// Records of the bundled substance index.
constexpr int substanceCount = 179;

// The bar moved in the original table from hydrogen to iron.
const std::string toIron = "Down Down Down Right Right Right Right Right Right Right";

// The data files a case finds in its directory.
enum class Data {
    bundled,
    noElementData,
    noSubstanceIndex,
    hydrogenAlone,  // the element data's first line
};

// The search's first read of the index: after the list's first page, and in
// a language other than English after every name read first to be put in
// the language's order.
int firstSearchRead(const WalkLanguage& language) {
    constexpr int firstPageReads = 16;
    return firstPageReads + 1 + (language.code == "en" ? 0 : substanceCount);
}

std::vector<std::string> withLanguage(const WalkLanguage& language, std::vector<std::string> options) {
    options.insert(options.begin(), {"--language", language.code});
    return options;
}

ScreenCase walkCase(const WalkLanguage& language, std::string name, std::vector<std::string> options, std::string keys,
                    Data data = Data::bundled) {
    ScreenCase screenCase{std::move(name), withLanguage(language, std::move(options)), std::move(keys)};
    screenCase.elementData = data != Data::noElementData;
    screenCase.substanceIndex = data != Data::noSubstanceIndex;
    if (data == Data::hydrogenAlone) screenCase.elementLines = 1;
    return screenCase;
}

}  // namespace

std::vector<ScreenCase> languageWalk(const WalkLanguage& language) {
    const std::string list(1, language.formulaeKey);
    const std::string found = " F7 \"" + language.found + "\"";
    const std::string notFound = " F7 \"" + language.notFound + "\" Enter snap";
    const WalkLanguage& l = language;
    return {
        // The main menu, its bar moved, and the information box on each display.
        walkCase(l, "menu/glyph", {}, "snap Down Down snap i snap"),
        walkCase(l, "menu/plain", {"--", "-"}, "snap i snap"),
        walkCase(l, "menu/mono", {"--mono"}, "snap i snap"),
        // The list, its next page (the first PgDn takes the bar to the last
        // row), the search: its field, the name found, its
        // formula, a name not found.
        walkCase(l, "list/glyph", {},
                 list + " snap PgDn PgDn snap" + found + " snap Enter snap Enter snap Space" + notFound),
        walkCase(l, "list/plain", {"--", "-"}, list + " snap" + found + " Enter snap Enter snap Space" + notFound),
        // The original table, iron's box, the table again, coloured by melting
        // point and by electronegativity; today's table, oganesson's box,
        // coloured by density; the box and a colouring on the plain and the
        // monochrome displays.
        walkCase(l, "table/original", {}, "p snap " + toIron + " Enter snap Space snap c snap c c snap"),
        walkCase(l, "table/today", {}, "p t snap Up Left Enter snap Space c c c c snap"),
        walkCase(l, "table/plain", {"--", "-"}, "p Enter snap Space c snap"),
        walkCase(l, "table/mono", {"--mono"}, "p Left Enter snap Space c snap"),
        // Helium is not in the file: the original table says nothing and
        // comes back; today's warns of oganesson.
        walkCase(l, "table/not-in-the-file", {}, "p Right Enter snap t Up Left Enter snap Space snap",
                 Data::hydrogenAlone),
        // Without VGA the graphics screens end the program with a message.
        walkCase(l, "table/without-vga", {"--adapter", "ega"}, "p"),
        walkCase(l, "formula/without-vga", {"--adapter", "ega"}, list + " Enter"),
        // The warnings and the device-error box.
        walkCase(l, "boxes/missing-element-data", {}, "p Enter snap Space snap", Data::noElementData),
        walkCase(l, "boxes/missing-element-data-plain", {"--", "-"}, "p Enter snap", Data::noElementData),
        walkCase(l, "boxes/missing-substance-index", {}, list + " snap", Data::noSubstanceIndex),
        walkCase(l, "boxes/read-fault", {"--device-error", "read:11:C"}, "p Enter snap"),
        walkCase(l, "boxes/read-fault-plain", {"--device-error", "read:11:C", "--", "-"}, "p Enter snap"),
        walkCase(l, "boxes/printer-fault", {"--device-error", "open:9:printer"}, "p Enter snap"),
        walkCase(l, "boxes/fault-while-searching", {"--device-error", "read:2:C:" + std::to_string(firstSearchRead(l))},
                 list + notFound),
    };
}

std::vector<ScreenCase> formulaWalk(const WalkLanguage& language) {
    std::string keys(1, language.formulaeKey);
    for (int record = 0; record < substanceCount; ++record) keys += record == 0 ? " Enter Space" : " Down Enter Space";
    return {walkCase(language, "formula/every-record", {}, keys)};
}

}  // namespace golden
