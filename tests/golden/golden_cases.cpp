#include "tests/golden/golden_cases.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "tests/scenario/headless_run.h"

namespace golden {

namespace {

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

constexpr int recordLength = 52;  // 50 characters and CR LF

// clang-format off
const std::vector<ScreenCase> screenCases = {
    // The main menu on each display, its bar moved; the information box.
    {"menu/glyph", {}, "snap Down Down snap"},
    {"menu/plain", {"--", "-"}, "snap Down snap"},
    {"menu/mono", {"--mono"}, "snap Down snap"},
    {"menu/mono-plain", {"--mono", "--", "-"}, "snap"},
    {"menu/info-box", {}, "i snap x snap"},
    {"menu/info-box-plain", {"--", "-"}, "i snap"},
    {"menu/info-box-mono", {"--mono"}, "i snap"},
    // The substance list: its first page, paging, the end, the search.
    {"list/glyph", {}, "f snap Down Down snap PgDn snap PgDn snap Esc snap"},
    {"list/mono-plain", {"--mono", "--", "-"}, "f snap PgDn snap"},
    {"list/end", {}, "f PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn "
                     "PgDn PgDn PgDn PgDn PgDn PgDn PgDn snap"},
    {"list/search", {}, "f F7 \"caf\" snap Enter snap"},
    {"list/search-plain", {"--", "-"}, "f F7 \"tol\" snap Enter snap"},
    // The warning boxes.
    {"boxes/substance-not-found", {}, "f F7 \"xylophone\" Enter snap x snap"},
    {"boxes/substance-not-found-plain", {"--", "-"}, "f F7 \"xylophone\" Enter snap"},
    {"boxes/missing-element-data", {}, "p Enter snap x snap", false, true},
    {"boxes/missing-element-data-plain", {"--", "-"}, "p Enter snap", false, true},
    {"boxes/missing-substance-index", {}, "f snap x snap", true, false},
    {"boxes/missing-substance-index-mono", {"--mono"}, "f snap", true, false},
    // The critical-error box over the element box's text screen and over the list.
    {"boxes/read-fault", {"--device-error", "read:11:C"}, "p Enter snap o snap"},
    {"boxes/read-fault-plain", {"--device-error", "read:11:C", "--", "-"}, "p Enter snap Right snap Enter snap"},
    {"boxes/printer-fault", {"--device-error", "open:9:printer"}, "p Enter snap Esc snap"},
    {"boxes/fault-in-the-list", {"--device-error", "read:2:B"}, "f snap i snap"},
    // A fault while the search reads: the error box over the "Searching..." box.
    {"boxes/fault-while-searching", {"--device-error", "read:2:C:17"}, "f F7 \"caf\" Enter snap Esc snap"},
    // The periodic table: its screen, the cursor on its way, element boxes.
    {"table/cursor", {}, "p snap Right snap Down Down Down Down Down snap Right Right Right snap Down Down Down snap "
                         "Left snap Up Up Up Up Up Up Up Up snap Esc snap"},
    {"table/plain", {"--", "-"}, "p snap"},
    {"table/element-box", {}, "p Enter snap x snap"},
    {"table/element-box-far", {}, "p Down Down Down Right Right Right Right Right Right Right Enter snap x Down Down "
                                  "Down Down Down Enter snap"},
    {"table/element-box-plain", {"--", "-"}, "p Down Down Enter snap"},
    {"table/element-box-mono", {"--mono"}, "p Left Enter snap"},
    // Today's table, and the table coloured by a property on each display.
    {"table/today", {}, "p t snap Up Left snap Enter snap x snap"},
    {"table/trend-electronegativity", {}, "p c c c snap Right snap"},
    {"table/trend-density-today-plain", {"--", "-"}, "p t c c c c snap"},
    {"table/trend-melting-point-mono", {"--mono"}, "p c snap"},
    // Without a VGA adapter the graphics screens refuse to start.
    {"table/without-vga", {"--adapter", "ega"}, "p"},
    {"formula/without-vga", {"--adapter", "ega"}, "f Enter"},
};
// clang-format on

// "1.2-dibromoethane" -> "1-2-dibromoethane".
std::string fileNameOf(const std::string& substance) {
    std::string name;
    for (const char c : substance) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!name.empty() && name.back() != '-') {
            name += '-';
        }
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name;
}

// The formula screen of record n: the bar moved there in the list, Enter.
ScreenCase formulaCase(int record, const std::string& substance) {
    std::array<char, 8> number{};
    std::snprintf(number.data(), number.size(), "%03d", record);
    std::string keys = "f";
    for (int i = 0; i < record; ++i) keys += " Down";
    return {"formula/" + std::string(number.data()) + "-" + fileNameOf(substance), {}, keys + " Enter snap"};
}

}  // namespace

std::vector<ScreenCase> goldenCases() {
    std::vector<ScreenCase> cases = screenCases;
    const std::string index = scenario::readFile(dataDirectory / "vzorceus.ndx");
    for (std::size_t at = 0; at + recordLength <= index.size(); at += recordLength) {
        const int record = static_cast<int>(at / recordLength);
        cases.push_back(formulaCase(record, index.substr(at, recordLength - 2)));
    }
    return cases;
}

}  // namespace golden
