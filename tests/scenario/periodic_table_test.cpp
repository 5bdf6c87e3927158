// The periodic table as a user drives it through the headless host: the
// entry screen's drawing operations against the table's geometry, every
// cursor transition, the element box and its data file, and the failures.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/ptable/transition_rule.h"
#include "tests/scenario/headless_run.h"

namespace {

using ptable_testing::Key;
using scenario::HeadlessRun;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

// The cell positions of the long-form table: periods in rows 0..6,
// lanthanides in row 7, actinides in row 8.
// clang-format off
constexpr ptable_testing::PositionGrid positions{{
    {  1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   2},
    {  3,   4,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   5,   6,   7,   8,   9,  10},
    { 11,  12,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  13,  14,  15,  16,  17,  18},
    { 19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36},
    { 37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54},
    { 55,  56,  57,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86},
    { 87,  88,  89, 104, 105, 106, 107, 108, 109, 110, 111, 112,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,   0},
    {  0,   0,   0,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99, 100, 101, 102, 103,   0},
}};
// clang-format on

// A cell's rectangle on the screen: the table area starts at (1, 13); cells
// are 32 x 42 with one blank pixel between them, 24 between columns 2 and 3
// and between rows 6 and 7.
struct Rect {
    int left, top, right, bottom;
    friend bool operator<(const Rect& a, const Rect& b) {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    }
};
Rect cellRect(int atomicNumber) {
    const ptable_testing::Position at = ptable_testing::positionOf(positions, atomicNumber);
    const int left = 1 + (at.column <= 2 ? 11 : 34) + at.column * 33;
    const int top = 13 + (at.row <= 6 ? 21 : 44) + at.row * 43;
    return {left, top, left + 31, top + 41};
}

int blockColour(int atomicNumber) {
    const ptable_testing::Position at = ptable_testing::positionOf(positions, atomicNumber);
    if (at.row >= 7) return 2;                          // f: green
    if (at.column <= 1 || atomicNumber == 2) return 5;  // s: magenta
    if (at.column <= 11) return 14;                     // d: yellow
    return 3;                                           // p: cyan
}

std::string bar(const Rect& r, int colour) {
    return "bar " + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom) + " " + std::to_string(colour);
}

std::string text(int x, int y, int colour, const std::string& quoted) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " 1 c " + std::to_string(colour) + " \"" + quoted +
           "\"";
}

std::string numberText(int n) { return std::to_string(n) + (n == 2 || (n >= 4 && n <= 9) ? " " : ""); }

// The three operations that draw a cell; its symbol text is matched as any
// four characters beginning with two spaces (the symbols are checked
// against the table's own data by the unit tests).
std::vector<std::string> cellLines(int n, int fillColour) {
    const Rect r = cellRect(n);
    return {bar(r, fillColour), text(r.left + 10, r.top + 15, 0, "  ??"),
            text(r.left + 10, r.top + 27, 0, numberText(n))};
}

bool lineMatches(const std::string& actual, const std::string& expected) {
    if (actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (expected[i] != '?' && expected[i] != actual[i]) return false;
    return true;
}

void expectLines(const std::vector<std::string>& actual, std::size_t from, const std::vector<std::string>& expected) {
    ASSERT_GE(actual.size(), from + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lineMatches(actual[from + i], expected[i]))
            << "trace line " << from + i + 1 << ": " << actual[from + i] << "\n   expected: " << expected[i];
}

struct Texts {
    std::string title;
    std::string help;
};
const Texts entryTexts{"     Periodic table     ",
                       " ESC quit,  Enter show info,  cursor movement keys walking the table            "};
const Texts afterElementTexts{"      Periodic table    ",
                              " ESC quit,  Enter display info,  cursor movement keys walking the table"};
const Texts notInFileTexts{"      Periodic table     ",
                           " ESC quit, Enter display info,  cursor movement keys walking the table"};
const Texts fileMissingTexts{"      Periodic table     ",
                             " ESC quit,  Enter display info, cursor movement keys walking the table"};

// The whole table screen as its drawing operations, with the cursor cell.
std::vector<std::string> tableScreen(const Texts& texts, int cursorCell) {
    std::vector<std::string> lines{
        "init",
        text(319, 2, 15, texts.title),
        "rect 0 12 639 467 15",
        "bar 0 467 639 479 0",
        "rect 0 467 639 479 15",
        text(319, 469, 15, texts.help),
    };
    const auto addCell = [&](int n, int colour) {
        for (const std::string& line : cellLines(n, colour)) lines.push_back(line);
    };
    for (int column = 0; column < 18; ++column)
        for (int row = 0; row <= 6; ++row)
            if (positions[row][column] != 0) addCell(positions[row][column], blockColour(positions[row][column]));
    for (int row = 7; row <= 8; ++row)
        for (int column = 0; column < 18; ++column)
            if (positions[row][column] != 0) addCell(positions[row][column], blockColour(positions[row][column]));
    // The connectors and the labels at their places in the table area, moved
    // onto the screen by the area's corner (1, 13).
    const int connectors[6][4] = {{108, 256, 123, 256}, {123, 256, 123, 363}, {123, 363, 133, 363},
                                  {108, 297, 118, 297}, {118, 297, 118, 404}, {118, 404, 133, 404}};
    for (const auto& c : connectors)
        lines.push_back("line " + std::to_string(c[0] + 1) + " " + std::to_string(c[1] + 13) + " " +
                        std::to_string(c[2] + 1) + " " + std::to_string(c[3] + 13) + " 15");
    const std::pair<const char*, std::array<int, 2>> labels[] = {
        {"1.A", {25, 10}},   {"2.A", {60, 53}},   {"3.B", {95, 141}},  {"4.B", {146, 141}}, {"5.B", {180, 141}},
        {"6.B", {213, 141}}, {"7.B", {248, 141}}, {"8.B", {281, 141}}, {"8.B", {316, 141}}, {"8.B", {347, 141}},
        {"1.B", {380, 141}}, {"2.B", {413, 141}}, {"3.A", {446, 55}},  {"4.A", {477, 55}},  {"5.A", {510, 55}},
        {"6.A", {543, 55}},  {"7.A", {576, 55}},  {"8.A", {609, 12}},
    };
    for (const auto& [label, at] : labels) lines.push_back(text(at[0] + 1, at[1] + 13, 15, label));
    addCell(cursorCell, 7);
    return lines;
}

constexpr std::size_t tableScreenLength = 6 + 112 * 3 + 6 + 18 + 3;

void copyDataFile(const HeadlessRun& run, const char* name = "prvkyus.dat") {
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / name);
}

void writeDataFile(const HeadlessRun& run, const std::string& bytes) {
    std::ofstream(run.workDirectory() / "prvkyus.dat", std::ios::binary) << bytes;
}

// Which cell a highlighted bar stands on, from the trace lines after `from`:
// the cell of the last bar in light grey.
int lastHighlighted(const std::vector<std::string>& trace) {
    int cell = 0;
    for (const std::string& line : trace)
        for (int n = 1; n <= 112; ++n)
            if (line == bar(cellRect(n), 7)) cell = n;
    return cell;
}

const char* keyName(Key key) {
    const char* const names[] = {"Up", "Down", "Left", "Right"};
    return names[static_cast<int>(key)];
}

// The shortest walk of cursor keys from one cell to another, by the rule.
std::vector<Key> shortestWalk(int from, int to) {
    std::map<int, std::pair<int, Key>> cameFrom{{from, {0, Key::up}}};
    std::deque<int> queue{from};
    while (!queue.empty() && !cameFrom.count(to)) {
        const int cell = queue.front();
        queue.pop_front();
        for (const Key key : ptable_testing::allKeys) {
            const int next = ptable_testing::ruleTarget(positions, cell, key);
            if (cameFrom.emplace(next, std::pair{cell, key}).second) queue.push_back(next);
        }
    }
    std::vector<Key> walk;
    for (int cell = to; cell != from; cell = cameFrom[cell].first) walk.insert(walk.begin(), cameFrom[cell].second);
    return walk;
}

TEST(PeriodicTable, TheEntryScreenIsDrawnInItsOrderWithItsGeometry) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p"), 0);
    const std::vector<std::string> trace = run.traceLines();
    const std::vector<std::string> expected = tableScreen(entryTexts, 1);
    ASSERT_EQ(trace.size(), expected.size());
    expectLines(trace, 0, expected);
    // The examples the layout gives, on the screen.
    EXPECT_EQ(trace[6], "bar 12 34 43 75 5");
    EXPECT_EQ(trace[7], "text 22 49 1 c 0 \"  H \"");
    EXPECT_EQ(trace.back(), "text 22 61 1 c 0 \"1\"");
}

TEST(PeriodicTable, EveryCursorKeyFromEveryCellFollowsTheRule) {
    // Plan one walk that presses each of the four keys on each of the 112
    // cells, going the shortest way to the next cell with a key left to press.
    std::set<std::pair<int, Key>> untried;
    for (int n = 1; n <= 112; ++n)
        for (const Key key : ptable_testing::allKeys) untried.insert({n, key});
    std::string script = "p";
    std::vector<Key> pressed;
    int at = 1;
    const auto press = [&](Key key) {
        script += std::string(" ") + keyName(key);
        pressed.push_back(key);
        untried.erase({at, key});
        at = ptable_testing::ruleTarget(positions, at, key);
    };
    while (!untried.empty()) {
        bool pressedHere = false;
        for (const Key key : ptable_testing::allKeys)
            if (!pressedHere && untried.count({at, key})) {
                press(key);
                pressedHere = true;
            }
        if (pressedHere) continue;
        // On to the nearest cell with a key left to press.
        std::size_t shortest = 1000;
        std::vector<Key> walk;
        for (const auto& [cell, key] : untried) {
            std::vector<Key> candidate = shortestWalk(at, cell);
            if (candidate.size() < shortest) {
                shortest = candidate.size();
                walk = std::move(candidate);
            }
        }
        for (const Key key : walk) press(key);
    }

    HeadlessRun run;
    ASSERT_EQ(run.run({}, script), 0);
    const std::vector<std::string> trace = run.traceLines();
    ASSERT_EQ(trace.size(), tableScreenLength + 6 * pressed.size());
    std::map<Rect, int> cellOfRect;
    for (int n = 1; n <= 112; ++n) cellOfRect[cellRect(n)] = n;
    const auto barCell = [&](const std::string& line) {
        Rect r{};
        int colour = 0;
        std::sscanf(line.c_str(), "bar %d %d %d %d %d", &r.left, &r.top, &r.right, &r.bottom, &colour);
        const auto found = cellOfRect.find(r);
        return std::pair{found == cellOfRect.end() ? 0 : found->second, colour};
    };
    // Each move redraws the cell left in its colour, then the cell entered
    // highlighted, and nothing else.
    std::set<std::pair<int, Key>> tried;
    int current = 1;
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        const std::size_t line = tableScreenLength + 6 * i;
        const auto [left, leftColour] = barCell(trace[line]);
        const auto [entered, enteredColour] = barCell(trace[line + 3]);
        ASSERT_EQ(left, current) << "move " << i;
        EXPECT_EQ(leftColour, blockColour(left));
        EXPECT_EQ(enteredColour, 7);
        expectLines(trace, line, cellLines(left, leftColour));
        expectLines(trace, line + 3, cellLines(entered, 7));
        EXPECT_EQ(entered, ptable_testing::ruleTarget(positions, left, pressed[i]))
            << "from " << left << " with " << keyName(pressed[i]);
        tried.insert({left, pressed[i]});
        current = entered;
    }
    EXPECT_EQ(tried.size(), 448u);
}

TEST(PeriodicTable, OtherKeysDoNothingAndTypedAheadMovesAreAllCarriedOut) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p PgUp PgDn Home End F1 F7 x Q Ins Del Tab Backspace Space [ Right Right Right ] Down"), 0);
    const std::vector<std::string> trace = run.traceLines();
    ASSERT_EQ(trace.size(), tableScreenLength + 6 * 4);
    EXPECT_EQ(trace[tableScreenLength + 3], bar(cellRect(2), 7));
    EXPECT_EQ(trace[tableScreenLength + 9], bar(cellRect(1), 7));
    EXPECT_EQ(trace[tableScreenLength + 15], bar(cellRect(2), 7));
    EXPECT_EQ(trace[tableScreenLength + 21], bar(cellRect(10), 7));
}

TEST(PeriodicTable, EscReturnsToTheMenuAndTheNextVisitStartsOnHydrogen) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p Right Down Down Esc snap p snap Esc snap"), 0);
    // The main menu, rebuilt with its first entry selected and glyph-mode frame.
    EXPECT_EQ(run.charactersAt(1, 25, 8, 14), "Periodic table");
    EXPECT_EQ(run.cell(1, 25, 8).attribute, 0x0F);
    EXPECT_EQ(run.cell(1, 23, 7).character, 0xD1);
    EXPECT_EQ(run.charactersAt(1, 2, 25, 5), "Using");
    EXPECT_FALSE(run.snapshotExists(2, "txt"));  // the second visit shows graphics
    EXPECT_EQ(run.charactersAt(3, 25, 8, 14), "Periodic table");
    const std::vector<std::string> trace = run.traceLines();
    const std::size_t secondVisit = tableScreenLength + 3 * 6;
    ASSERT_EQ(trace.size(), secondVisit + tableScreenLength);
    expectLines(trace, secondVisit, tableScreen(entryTexts, 1));
}

TEST(PeriodicTable, WithoutVgaTheTableEndsTheProgramWithItsMessage) {
    for (const char* adapter : {"ega", "mcga", "cga"}) {
        SCOPED_TRACE(adapter);
        HeadlessRun run;
        EXPECT_EQ(run.run({"--adapter", adapter}, "p Esc q"), 1);
        EXPECT_EQ(run.standardOutput(), "VGA monitor required!         ");
        EXPECT_TRUE(run.traceLines().empty());
    }
}

// The element box of iron, as the bundled data file describes it.
TEST(ElementBox, ShowsTheElementFromTheDataFileAndReturnsToTheSameCell) {
    HeadlessRun run;
    copyDataFile(run);
    // Iron: down to potassium, then seven cells right.
    ASSERT_EQ(run.run({}, "p Down Down Down Right Right Right Right Right Right Right Enter snap x Right"), 0);
    const std::vector<std::string> rows = run.textRows(1);
    // The backdrop, the box with its title bar covering the whole top edge.
    EXPECT_EQ(run.cell(1, 1, 1).character, 0xB0);
    EXPECT_EQ(run.charactersAt(1, 19, 3, 44), " Brief description of the selected element  ");
    EXPECT_EQ(run.cell(1, 19, 3).attribute, 0x70);
    EXPECT_EQ(run.cell(1, 62, 3).attribute, 0x70);
    EXPECT_EQ(run.cell(1, 19, 20).character, 0xC6);  // frame style 4
    EXPECT_EQ(run.cell(1, 20, 4).attribute, 0x1F);
    EXPECT_EQ(run.cell(1, 64, 10).attribute, 0x08);  // the shadow
    const std::pair<int, std::string> lines[] = {
        {5, "                Iron    Fe "},     {7, "Atomic number:     26"},
        {9, "Relative atomic mass:    55.845"}, {11, "Melting point:    1538 oC"},
        {13, "Boiling point:    2861 oC"},      {15, "Electronegativity:  1.83"},
        {17, "Density:    7874 kg. m-3"},       {19, "Oxidation states:           +3,+2"},
    };
    for (const auto& [row, expected] : lines) {
        SCOPED_TRACE(row);
        EXPECT_EQ(run.charactersAt(1, 23, row, static_cast<int>(expected.size())), expected);
        EXPECT_EQ(run.cell(1, 23 + static_cast<int>(expected.size()), row).character, ' ');
        EXPECT_EQ(run.cell(1, 23, row).attribute, row == 5 ? 0x1E : 0x1F);
    }
    EXPECT_EQ(run.charactersAt(1, 1, 25, 34), " Please press any key to continue.");
    // Back in the table on iron with the texts of this way back, then moving on.
    const std::vector<std::string> trace = run.traceLines();
    const std::size_t afterBox = tableScreenLength + 10 * 6;
    ASSERT_EQ(trace.size(), afterBox + tableScreenLength + 6);
    expectLines(trace, afterBox, tableScreen(afterElementTexts, 26));
    EXPECT_EQ(trace.back(), cellLines(27, 7).back());
}

TEST(ElementBox, EveryElementOfTheBundledFileIsFoundAndShown) {
    // Enter on every cell in turn, each reached the shortest way.
    std::string script = "p";
    int at = 1;
    for (int n = 1; n <= 112; ++n) {
        for (const Key key : shortestWalk(at, n)) script += std::string(" ") + keyName(key);
        at = n;
        script += " Enter snap x";
    }
    HeadlessRun run;
    copyDataFile(run);
    ASSERT_EQ(run.run({}, script), 0);
    std::ifstream file(dataDirectory / "prvkyus.dat", std::ios::binary);
    std::string line;
    for (int n = 1; n <= 112 && std::getline(file, line); ++n) {
        SCOPED_TRACE(line);
        // Fields 3 and 8: the symbol and the English name.
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start = bar + 1))
            fields.push_back(line.substr(start, bar - start));
        fields.push_back(line.substr(start));
        ASSERT_EQ(fields.size(), 10u);
        std::string nameLine = std::string(20 - fields[7].size(), ' ') + fields[7] + "    " +
                               std::string(2 - fields[2].size(), ' ') + fields[2] + " ";
        EXPECT_EQ(run.charactersAt(n, 23, 5, 27), nameLine);
        const std::string number = std::to_string(n);
        EXPECT_EQ(run.charactersAt(n, 23, 7, 21), "Atomic number:    " + std::string(3 - number.size(), ' ') + number);
    }
}

TEST(ElementBox, AnElementMissingFromTheFileOnlyPassesThroughTextMode) {
    HeadlessRun run;
    writeDataFile(run, "1|a|H|1.008|-259.14|-252.87|2.20|Hydrogen|0.0899|+1,-1\n");
    ASSERT_EQ(run.run({}, "p Right Enter snap"), 0);
    EXPECT_FALSE(run.snapshotExists(1, "txt"));  // graphics again, no box waited for a key
    const std::vector<std::string> trace = run.traceLines();
    ASSERT_EQ(trace.size(), tableScreenLength + 6 + tableScreenLength);
    expectLines(trace, tableScreenLength + 6, tableScreen(notInFileTexts, 2));
}

TEST(ElementBox, ShortAndOverlongLinesShowEmptyOrCutFieldsNeverAnotherElements) {
    HeadlessRun run;
    const std::string longLine =
        "4|" + std::string(100, 'a') + "3|lithium|Li|6.94|" + std::string(300 - 120, '9') + "\n";
    writeDataFile(run,
                  "1|vodik|H|1.008|-259.14|-252.87|2.20|Hydrogen|0.0899|+1,-1\n" + longLine + "2|helium|He|4.0026\n");
    ASSERT_EQ(run.run({}, "p Enter x Right Enter snap x Right Down Enter snap x"), 0);
    // Helium after hydrogen: only the first four fields, the rest empty.
    EXPECT_EQ(run.charactersAt(1, 23, 5, 27), "                        He ");
    EXPECT_EQ(run.charactersAt(1, 23, 7, 21), "Atomic number:      2");
    // The mass is the line's last field and carries its line feed, one of the 8 columns.
    EXPECT_EQ(run.charactersAt(1, 23, 9, 31), "Relative atomic mass:   4.0026 ");
    EXPECT_EQ(run.charactersAt(1, 23, 11, 25), "Melting point:         oC");
    EXPECT_EQ(run.charactersAt(1, 23, 15, 24), "Electronegativity:      ");
    EXPECT_EQ(run.charactersAt(1, 23, 19, 34), "Oxidation states:                 ");
    // Lithium from the second piece of the 300-character line, its melting
    // point cut to the 7 characters of its slot.
    EXPECT_EQ(run.charactersAt(2, 23, 5, 27), "                        Li ");
    EXPECT_EQ(run.charactersAt(2, 23, 9, 31), "Relative atomic mass:      6.94");
    EXPECT_EQ(run.charactersAt(2, 23, 11, 25), "Melting point: 9999999 oC");
}

TEST(ElementBox, AMissingFileIsReportedAndTheTableKeepsWorking) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p Right Enter snap x Down Enter snap x"), 0);
    for (const int snapshot : {1, 2}) {
        SCOPED_TRACE(snapshot);
        EXPECT_EQ(run.charactersAt(snapshot, 22, 10, 37), "              Warning !              ");
        EXPECT_EQ(run.charactersAt(snapshot, 24, 12, 27), "        PRVKYUS.DAT  not   ");
        EXPECT_EQ(run.charactersAt(snapshot, 24, 14, 32), " found in the current directory.");
        EXPECT_EQ(run.charactersAt(snapshot, 1, 25, 34), " Please press any key to continue.");
    }
    const std::vector<std::string> trace = run.traceLines();
    const std::size_t afterFirst = tableScreenLength + 6;
    ASSERT_EQ(trace.size(), afterFirst + 2 * tableScreenLength + 6);
    expectLines(trace, afterFirst, tableScreen(fileMissingTexts, 2));
    expectLines(trace, afterFirst + tableScreenLength, cellLines(2, blockColour(2)));
    expectLines(trace, afterFirst + tableScreenLength + 3, cellLines(10, 7));
    expectLines(trace, afterFirst + tableScreenLength + 6, tableScreen(fileMissingTexts, 10));
}

TEST(ElementBox, TheFileIsFoundWhateverTheCaseOfItsName) {
    for (const char* name : {"PRVKYUS.DAT", "Prvkyus.Dat"}) {
        SCOPED_TRACE(name);
        HeadlessRun run;
        copyDataFile(run, name);
        ASSERT_EQ(run.run({}, "p Enter snap x"), 0);
        EXPECT_EQ(run.charactersAt(1, 23, 5, 27), "            Hydrogen     H ");
    }
}

TEST(ElementBox, ThePlainDisplayUsesTheSingleLineFrame) {
    HeadlessRun run;
    copyDataFile(run);
    ASSERT_EQ(run.run({"--", "-"}, "p Enter snap x"), 0);
    EXPECT_EQ(run.cell(1, 19, 20).character, 0xC0);
    EXPECT_EQ(run.cell(1, 62, 20).character, 0xD9);
    EXPECT_EQ(run.cell(1, 19, 10).character, 0xB3);
    EXPECT_EQ(run.charactersAt(1, 19, 3, 44), " Brief description of the selected element  ");
}

TEST(ElementBox, KeysTypedWhileTheBoxWaitsAreDiscardedAndNothingStaysBehind) {
    HeadlessRun run;
    copyDataFile(run);
    ASSERT_EQ(run.run({}, "p [ Enter Right Right ] Enter x Enter x Esc snap"), 0);
    const std::vector<std::string> trace = run.traceLines();
    // Three boxes, no move: the Rights closed the first box and were thrown away.
    ASSERT_EQ(trace.size(), 4 * tableScreenLength);
    EXPECT_EQ(lastHighlighted(trace), 1);
    // The menu comes back as from a fresh start: the window stack was left as found.
    EXPECT_EQ(run.charactersAt(1, 25, 8, 14), "Periodic table");
    EXPECT_EQ(run.cell(1, 25, 8).attribute, 0x0F);
    EXPECT_EQ(run.cell(1, 1, 1).character, 0xB0);
    EXPECT_EQ(run.cell(1, 59, 8).attribute, 0x08);
}

}  // namespace
