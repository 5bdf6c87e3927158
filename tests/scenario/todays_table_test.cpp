// Today's table through the headless host: T on the table screen draws the
// 118 cells with today's symbols and groups 1 to 18, the cursor walks them
// by the same rule as the original table's, the pointer finds the new cells,
// and the element box shows 113 to 118 from the bundled data file, or, from
// a file of the 112 lines from before they were named, says it has no line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ptable/transition_rule.h"
#include "tests/scenario/headless_run.h"
#include "tests/scenario/table_trace.h"

namespace {

using ptable_testing::Key;
using scenario::HeadlessRun;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

const ptable_testing::PositionGrid& original = table_trace::originalPositions;
const ptable_testing::PositionGrid& today = table_trace::todayPositions;
const std::size_t originalLength = table_trace::tableScreenLength(original);
const std::size_t todayLength = table_trace::tableScreenLength(today);

// Today's symbols of 104 to 118.
const char* const todaySymbols[] = {"Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg",
                                    "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

std::string keysOf(const std::vector<Key>& walk) {
    std::string keys;
    for (const Key key : walk) keys += std::string(" ") + table_trace::keyName(key);
    return keys;
}

// The bundled data file's lines, the first `count` of them.
std::string bundledLines(int count) {
    std::ifstream file(dataDirectory / "prvkyus.dat", std::ios::binary);
    std::string line;
    std::string lines;
    for (int n = 0; n < count && std::getline(file, line); ++n) lines += line + "\n";
    return lines;
}

// The ten fields of an element's line in the bundled file.
std::vector<std::string> bundledFields(int atomicNumber) {
    std::istringstream lines(bundledLines(118));
    std::string line;
    for (int n = 1; n <= atomicNumber; ++n) std::getline(lines, line);
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
    return fields;
}

TEST(TodaysTable, TIsTheTableOf118CellsWithTodaysSymbolsAndGroupsOneToEighteen) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p t"), 0);
    const std::vector<std::string> trace = run.traceLines();
    ASSERT_EQ(trace.size(), originalLength + todayLength);
    table_trace::expectLines(trace, 0, table_trace::tableScreen(original, table_trace::entryTexts, 1));
    table_trace::expectLines(trace, originalLength, table_trace::tableScreen(today, table_trace::todayTexts, 1));
    // The symbols from 104 on, in their cells.
    for (int n = 104; n <= 118; ++n) {
        const table_trace::Rect r = table_trace::cellRect(today, n);
        const std::string symbol =
            table_trace::text(r.left + 10, r.top + 15, 0, std::string("  ") + todaySymbols[n - 104]);
        EXPECT_EQ(std::count(trace.begin() + static_cast<long>(originalLength), trace.end(), symbol), 1) << symbol;
    }
    // Nothing of the original table's labels is left on today's.
    EXPECT_EQ(std::count(trace.begin() + static_cast<long>(originalLength), trace.end(),
                         table_trace::text(26, 23, 15, "1.A")),
              0);
}

TEST(TodaysTable, TheHostsOptionShowsItFirstAndTKeepsSwitching) {
    HeadlessRun run;
    ASSERT_EQ(run.run({"--table", "today"}, "p t"), 0);
    const std::vector<std::string> trace = run.traceLines();
    ASSERT_EQ(trace.size(), todayLength + originalLength);
    table_trace::expectLines(trace, 0, table_trace::tableScreen(today, table_trace::todayTexts, 1));
    table_trace::expectLines(trace, todayLength, table_trace::tableScreen(original, table_trace::entryTexts, 1));
}

// In Czech the title, the help line, the legend and the warning come from
// the catalogue: the graphics texts in the graphics font's bytes (á 0xA0 and
// í 0xA1 of the PC set, š 0xC3 among the letters added in place of frame
// pieces), the warning in the Kamenický code page (á 0xA0, ř 0xA9).
TEST(TodaysTable, InCzechItsTextsComeFromTheCatalogue) {
    HeadlessRun run;
    run.setProgram(ELEMARIUM_HEADLESS_CS_PATH);
    std::ofstream(run.workDirectory() / "prvkyus.dat", std::ios::binary) << bundledLines(112);
    ASSERT_EQ(run.run({"--table", "today"}, "p c Up Left Left Left Left Left Left Enter snap x"), 0);
    const std::vector<std::string> trace = run.traceLines();
    const auto drawn = [&trace](const std::string& line) {
        return std::find(trace.begin(), trace.end(), line) != trace.end();
    };
    const auto drawnInWhite = [&trace](const std::string& quoted) {
        const std::string end = " 1 c 15 \"" + quoted + "\"";
        return std::any_of(trace.begin(), trace.end(), [&end](const std::string& line) {
            return line.size() > end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
        });
    };
    EXPECT_TRUE(drawn(table_trace::text(319, 2, 15, "Dne\\xC3n\\xA1 periodick\\xA0 tabulka")));
    EXPECT_TRUE(drawn(table_trace::text(
        319, 469, 15, "ESC konec, Enter \\xA3daje, \\xC3ipky pohyb, T tabulka se 112 prvky, C obarven\\xA1")));
    EXPECT_TRUE(drawnInWhite("Teplota t\\xA0n\\xA1, \\xF8C"));
    EXPECT_TRUE(drawnInWhite("hodnota nezn\\xA0m\\xA0"));
    EXPECT_EQ(run.charactersAt(1, 23, 12, 35),
              "      PRVKYUS.DAT nem\xA0 \xA9\xA0"
              "dek       ");
    EXPECT_EQ(run.charactersAt(1, 23, 14, 35), "          pro prvek 113.           ");
}

// Without VGA no edition of the table starts, so no display is ever shown
// colours it lacks.
TEST(TodaysTable, WithoutVgaItEndsTheProgramAsTheOriginalDoes) {
    for (const char* adapter : {"ega", "cga"}) {
        SCOPED_TRACE(adapter);
        HeadlessRun run;
        EXPECT_EQ(run.run({"--adapter", adapter, "--table", "today"}, "p Esc q"), 1);
        EXPECT_EQ(run.standardOutput(), "VGA monitor required!         ");
        EXPECT_TRUE(run.traceLines().empty());
    }
}

TEST(TodaysTable, EveryCursorKeyFromEveryCellFollowsTheRule) {
    const std::vector<Key> pressed = table_trace::walkPressingEveryKeyOnEveryCell(today);
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p t" + keysOf(pressed)), 0);
    const std::vector<std::string> trace = run.traceLines();
    const std::size_t walkFrom = originalLength + todayLength;
    ASSERT_EQ(trace.size(), walkFrom + 6 * pressed.size());
    EXPECT_EQ(table_trace::checkMoves(today, trace, walkFrom, pressed).size(), 4u * 118u);
}

TEST(TodaysTable, ThePointerFindsTheNewCellsAndAClickOnTheCursorsCellOpensItsBox) {
    HeadlessRun run;
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
    const table_trace::Rect moscovium = table_trace::cellRect(today, 115);
    const std::string click =
        " click " + std::to_string(moscovium.left + 5) + " " + std::to_string(moscovium.bottom - 2);
    ASSERT_EQ(run.run({}, "p t" + click + click + " snap x"), 0);
    const std::vector<std::string> trace = run.traceLines();
    const std::size_t move = originalLength + todayLength;
    ASSERT_GE(trace.size(), move + 6);
    table_trace::expectLines(trace, move, table_trace::cellLines(today, 1, 5));
    table_trace::expectLines(trace, move + 3, table_trace::cellLines(today, 115, 7));
    EXPECT_EQ(run.charactersAt(1, 23, 5, 27), "           Moscovium    Mc ");
    EXPECT_EQ(run.charactersAt(1, 23, 7, 21), "Atomic number:    115");
    // Back in today's table on Moscovium.
    ASSERT_EQ(trace.size(), move + 6 + todayLength);
    table_trace::expectLines(trace, move + 6, table_trace::tableScreen(today, table_trace::todayTexts, 115));
}

TEST(TodaysTable, TheBoxesOf113To118ShowTheBundledFilesLines) {
    // Up from hydrogen to francium, Left round to oganesson, then leftwards.
    std::string keys = "p t Up Left";
    for (int n = 118; n >= 113; --n) keys += std::string(n < 118 ? " Left" : "") + " Enter snap x";
    HeadlessRun run;
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
    ASSERT_EQ(run.run({}, keys), 0);
    for (int n = 118; n >= 113; --n) {
        SCOPED_TRACE(n);
        const int snapshot = 119 - n;
        const std::vector<std::string> fields = bundledFields(n);
        ASSERT_EQ(fields.size(), 10u);
        EXPECT_EQ(fields[2], todaySymbols[n - 104]);
        EXPECT_EQ(run.charactersAt(snapshot, 23, 5, 27),
                  std::string(20 - fields[7].size(), ' ') + fields[7] + "    " + fields[2] + " ");
        EXPECT_EQ(run.charactersAt(snapshot, 23, 7, 21), "Atomic number:    " + std::to_string(n));
        EXPECT_EQ(run.charactersAt(snapshot, 23, 9, 31), "Relative atomic mass:     " + fields[3]);
        EXPECT_EQ(run.charactersAt(snapshot, 23, 11, 25), "Melting point:       - oC");
    }
}

TEST(TodaysTable, AFileOfTheFirst112LinesSaysItHasNoLineForTheNewCells) {
    HeadlessRun run;
    std::ofstream(run.workDirectory() / "prvkyus.dat", std::ios::binary) << bundledLines(112);
    // To 116 and its box; on to 112 and its box; in the original table to 112 again.
    ASSERT_EQ(run.run({},
                      "p t Up Left Left Left Enter snap x Left Left Left Left Enter snap x Esc p t Up Left Enter "
                      "snap x"),
              0);
    EXPECT_EQ(run.charactersAt(1, 22, 10, 37), "              Warning !              ");
    EXPECT_EQ(run.charactersAt(1, 23, 12, 35), "      PRVKYUS.DAT has no line      ");
    EXPECT_EQ(run.charactersAt(1, 23, 14, 35), "         for element 116.          ");
    EXPECT_EQ(run.cell(1, 30, 12).attribute, 0x4E);
    EXPECT_EQ(run.charactersAt(1, 1, 25, 34), " Please press any key to continue.");
    // A line of its own still opens its box.
    EXPECT_EQ(run.charactersAt(2, 23, 5, 27), "         Copernicium    Cn ");
    // In the original table the same key on the last cell of period 7 finds its line.
    EXPECT_EQ(run.charactersAt(3, 23, 7, 21), "Atomic number:    112");
    const std::vector<std::string> trace = run.traceLines();
    // After the warning, today's table again with the cursor on 116.
    const std::size_t afterWarning = originalLength + todayLength + 4 * 6;
    ASSERT_GE(trace.size(), afterWarning + todayLength);
    table_trace::expectLines(trace, afterWarning, table_trace::tableScreen(today, table_trace::todayTexts, 116));
}

TEST(TodaysTable, BackToTheOriginalTableACursorOnANewCellGoesToTheLastCellOfPeriodSeven) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p t Up Left t Right"), 0);
    const std::vector<std::string> trace = run.traceLines();
    // Up to francium, Left round to oganesson, T: the original table on 112.
    const std::size_t back = originalLength + todayLength + 2 * 6;
    ASSERT_EQ(trace.size(), back + originalLength + 6);
    table_trace::expectLines(trace, back, table_trace::tableScreen(original, table_trace::entryTexts, 112));
    // Right from 112 wraps round to francium in the original table.
    table_trace::expectLines(trace, back + originalLength, table_trace::cellLines(original, 112, 14));
    table_trace::expectLines(trace, back + originalLength + 3, table_trace::cellLines(original, 87, 7));
}

TEST(TodaysTable, TheTableStaysTodaysWhenLeftAndVisitedAgain) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p t Esc p"), 0);
    const std::vector<std::string> trace = run.traceLines();
    ASSERT_EQ(trace.size(), originalLength + 2 * todayLength);
    table_trace::expectLines(trace, originalLength + todayLength,
                             table_trace::tableScreen(today, table_trace::todayTexts, 1));
}

}  // namespace
