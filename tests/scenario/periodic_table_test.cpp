// The periodic table as a user drives it through the headless host: the
// entry screen's drawing operations against the table's geometry, every
// cursor transition, the element box and its data file, and the failures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/ptable/transition_rule.h"
#include "tests/scenario/headless_run.h"
#include "tests/scenario/table_trace.h"

namespace {

using ptable_testing::Key;
using scenario::HeadlessRun;

// Each test copies or writes the data file it needs from here into its own run's work directory,
// so the program sees only that file, or none at all when a test places nothing.
const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

using table_trace::bar;
using table_trace::expectLines;
using table_trace::keyName;
using table_trace::Rect;
using table_trace::Texts;

// The original table, which the program shows unless asked for today's.
const ptable_testing::PositionGrid& positions = table_trace::originalPositions;

// These wrappers bind the table_trace helpers to the original grid, so tests name cells only by
// atomic number.
Rect cellRect(int atomicNumber) { return table_trace::cellRect(positions, atomicNumber); }
int blockColour(int atomicNumber) { return table_trace::blockColour(positions, atomicNumber); }
std::vector<std::string> cellLines(int n, int fillColour) { return table_trace::cellLines(positions, n, fillColour); }
std::vector<std::string> tableScreen(const Texts& texts, int cursorCell) {
    return table_trace::tableScreen(positions, texts, cursorCell);
}
std::vector<Key> shortestWalk(int from, int to) { return table_trace::shortestWalk(positions, from, to); }

// The three texts after it differ only in spaces, and expectLines compares whole trace lines. The
// spacing alone therefore tells apart the three ways back to the table: after a box, after an
// element not in the file, and after a missing file.
const Texts& entryTexts = table_trace::entryTexts;
const Texts afterElementTexts{"      Periodic table    ",
                              " ESC quit,  Enter display info,  cursor movement keys walking the table"};
const Texts notInFileTexts{"      Periodic table     ",
                           " ESC quit, Enter display info,  cursor movement keys walking the table"};
const Texts fileMissingTexts{"      Periodic table     ",
                             " ESC quit,  Enter display info, cursor movement keys walking the table"};

// The trace lengths below are counted in whole table drawings plus six lines per cursor move.
// Three of those lines redraw the old cell in its block colour and three highlight the new cell,
// as the missing-file test checks line by line.
const std::size_t tableScreenLength = table_trace::tableScreenLength(positions);

// Passing another name stores the same bytes under that name, which is how the case test gets an
// upper-case or mixed-case file name.
void copyDataFile(const HeadlessRun& run, const char* name = "prvkyus.dat") {
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / name);
}

// The file is written in binary so the bytes, line feeds included, reach the program exactly as
// given.
void writeDataFile(const HeadlessRun& run, const std::string& bytes) {
    std::ofstream(run.workDirectory() / "prvkyus.dat", std::ios::binary) << bytes;
}

// Which cell a highlighted bar stands on: the cell of the last bar in light grey.
int lastHighlighted(const std::vector<std::string>& trace) {
    // The loop keeps overwriting the result, so a later highlight wins. The result stays 0 if no
    // line of the trace is a light-grey bar of any cell from 1 to 112.
    int cell = 0;
    for (const std::string& line : trace)
        for (int n = 1; n <= 112; ++n)
            if (line == bar(cellRect(n), 7)) cell = n;
    return cell;
}

TEST(PeriodicTable, TheEntryScreenIsDrawnInItsOrderWithItsGeometry) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p"), 0);
    const std::vector<std::string> trace = run.traceLines();
    const std::vector<std::string> expected = tableScreen(entryTexts, 1);
    ASSERT_EQ(trace.size(), expected.size());
    // These spot checks use literal lines rather than tableScreen, so a layout error shared by the
    // helper and the program would still fail here.
    expectLines(trace, 0, expected);
    // The examples the layout gives, on the screen.
    EXPECT_EQ(trace[6], "bar 12 34 43 75 5");
    EXPECT_EQ(trace[7], "text 22 49 1 c 0 \"  H \"");
    EXPECT_EQ(trace.back(), "text 22 61 1 c 0 \"1\"");
}

TEST(PeriodicTable, EveryCursorKeyFromEveryCellFollowsTheRule) {
    const std::vector<Key> pressed = table_trace::walkPressingEveryKeyOnEveryCell(positions);
    std::string script = "p";
    for (const Key key : pressed) script += std::string(" ") + keyName(key);
    HeadlessRun run;
    ASSERT_EQ(run.run({}, script), 0);
    const std::vector<std::string> trace = run.traceLines();
    // Every key in the walk must produce exactly one six-line move. A key that drew nothing or
    // redrew the whole table would change the count.
    ASSERT_EQ(trace.size(), tableScreenLength + 6 * pressed.size());
    // 448 is the 112 cells times the four cursor keys.
    EXPECT_EQ(table_trace::checkMoves(positions, trace, tableScreenLength, pressed).size(), 448u);
}

TEST(PeriodicTable, OtherKeysDoNothingAndTypedAheadMovesAreAllCarriedOut) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p PgUp PgDn Home End F1 F7 x Q Ins Del Tab Backspace Space [ Right Right Right ] Down"), 0);
    const std::vector<std::string> trace = run.traceLines();
    // Of all the keys, only the four cursor presses draw anything. The bracketed Rights, typed
    // ahead, are each carried out.
    ASSERT_EQ(trace.size(), tableScreenLength + 6 * 4);
    // Offset 3 within each six-line move is the highlight. The highlights trace 1 to 2, then Right
    // from helium wraps to hydrogen, back to helium, and Down reaches neon (10).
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
    // The first visit made three moves (Right, Down, Down) before Esc. The second visit is one
    // fresh drawing with the cursor back on cell 1.
    const std::size_t secondVisit = tableScreenLength + 3 * 6;
    ASSERT_EQ(trace.size(), secondVisit + tableScreenLength);
    expectLines(trace, secondVisit, tableScreen(entryTexts, 1));
}

TEST(PeriodicTable, WithoutVgaTheTableEndsTheProgramWithItsMessage) {
    for (const char* adapter : {"ega", "mcga", "cga"}) {
        SCOPED_TRACE(adapter);
        HeadlessRun run;
        // The exit code is 1 and the trace is empty, so the adapter is checked before any drawing.
        // The Esc and q in the script are never read.
        EXPECT_EQ(run.run({"--adapter", adapter}, "p Esc q"), 1);
        EXPECT_EQ(run.standardOutput(), "VGA monitor required!         ");
        // Nothing was drawn at all, not even the start of a screen.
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
        // A blank cell just past each expected text shows that the field ends there and nothing
        // longer was printed.
        EXPECT_EQ(run.cell(1, 23 + static_cast<int>(expected.size()), row).character, ' ');
        EXPECT_EQ(run.cell(1, 23, row).attribute, row == 5 ? 0x1E : 0x1F);
    }
    EXPECT_EQ(run.charactersAt(1, 1, 25, 34), " Please press any key to continue.");
    // Back in the table on iron with the texts of this way back, then moving on.
    const std::vector<std::string> trace = run.traceLines();
    const std::size_t afterBox = tableScreenLength + 10 * 6;
    // After the box come one full redraw on iron and one six-line move to cobalt.
    ASSERT_EQ(trace.size(), afterBox + tableScreenLength + 6);
    expectLines(trace, afterBox, tableScreen(afterElementTexts, 26));
    // The last line of the move is the highlight of cell 27.
    EXPECT_EQ(trace.back(), cellLines(27, 7).back());
}

TEST(ElementBox, EveryElementOfTheBundledFileIsFoundAndShown) {
    // Enter on every cell in turn, each reached the shortest way.
    std::string script = "p";
    // Walking from the previous cell keeps each Enter on the intended element. Snapshot n is taken
    // on element n, because each Enter is followed by exactly one snap.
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
        // Assigning start inside the find call makes each field run from just past one '|' to the
        // next. The push after the loop takes the text after the last '|'.
        for (std::size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start = bar + 1))
            fields.push_back(line.substr(start, bar - start));
        fields.push_back(line.substr(start));
        ASSERT_EQ(fields.size(), 10u);
        // The name is right-aligned in 20 columns, then four spaces, then the symbol right-aligned
        // in 2 columns, then a space: 27 columns in all. For hydrogen that gives 12 spaces, then
        // "Hydrogen", then five spaces, then "H ", which is the line the case test expects.
        std::string nameLine = std::string(20 - fields[7].size(), ' ') + fields[7] + "    " +
                               std::string(2 - fields[2].size(), ' ') + fields[2] + " ";
        EXPECT_EQ(run.charactersAt(n, 23, 5, 27), nameLine);
        const std::string number = std::to_string(n);
        // The number is right-aligned in three columns. For 26 that is " 26", making 21 columns
        // with the label.
        EXPECT_EQ(run.charactersAt(n, 23, 7, 21), "Atomic number:    " + std::string(3 - number.size(), ' ') + number);
    }
}

TEST(ElementBox, AnElementMissingFromTheFileOnlyPassesThroughTextMode) {
    HeadlessRun run;
    // The file holds only hydrogen, so helium is looked up and not found.
    writeDataFile(run, "1|a|H|1.008|-259.14|-252.87|2.20|Hydrogen|0.0899|+1,-1\n");
    ASSERT_EQ(run.run({}, "p Right Enter snap"), 0);
    EXPECT_FALSE(run.snapshotExists(1, "txt"));  // graphics again, no box waited for a key
    const std::vector<std::string> trace = run.traceLines();
    // The trace has the entry screen, the move to helium, and one full redraw on helium with no
    // box in between.
    ASSERT_EQ(trace.size(), tableScreenLength + 6 + tableScreenLength);
    expectLines(trace, tableScreenLength + 6, tableScreen(notInFileTexts, 2));
}

TEST(ElementBox, ShortAndOverlongLinesShowEmptyOrCutFieldsNeverAnotherElements) {
    HeadlessRun run;
    const std::string longLine =
        "4|" + std::string(100, 'a') + "3|lithium|Li|6.94|" + std::string(300 - 120, '9') + "\n";
    writeDataFile(run,
                  "1|vodik|H|1.008|-259.14|-252.87|2.20|Hydrogen|0.0899|+1,-1\n" + longLine + "2|helium|He|4.0026\n");
    // Right from helium wraps to hydrogen and Down then reaches lithium. So snapshot 1 is helium
    // and snapshot 2 is lithium.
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
    // Down from helium lands on neon (10), so the second warning comes from another cell.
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
    // Between the two redraws, helium is restored in its block colour and neon is highlighted.
    expectLines(trace, afterFirst + tableScreenLength, cellLines(2, blockColour(2)));
    expectLines(trace, afterFirst + tableScreenLength + 3, cellLines(10, 7));
    expectLines(trace, afterFirst + tableScreenLength + 6, tableScreen(fileMissingTexts, 10));
}

TEST(ElementBox, TheFileIsFoundWhateverTheCaseOfItsName) {
    // Both spellings differ from the name copyDataFile uses by default, so the file is found
    // without regard to the case of its name.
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
    // These arguments select the plain display, so the frame corners and sides are the single-line
    // glyphs instead of frame style 4.
    ASSERT_EQ(run.run({"--", "-"}, "p Enter snap x"), 0);
    EXPECT_EQ(run.cell(1, 19, 20).character, 0xC0);
    EXPECT_EQ(run.cell(1, 62, 20).character, 0xD9);
    EXPECT_EQ(run.cell(1, 19, 10).character, 0xB3);
    EXPECT_EQ(run.charactersAt(1, 19, 3, 44), " Brief description of the selected element  ");
}

TEST(ElementBox, KeysTypedWhileTheBoxWaitsAreDiscardedAndNothingStaysBehind) {
    HeadlessRun run;
    copyDataFile(run);
    // Enter and both Rights arrive together. The first box takes one Right as its key to close,
    // and the other Right is discarded.
    ASSERT_EQ(run.run({}, "p [ Enter Right Right ] Enter x Enter x Esc snap"), 0);
    const std::vector<std::string> trace = run.traceLines();
    // Three boxes, no move: the Rights closed the first box and were thrown away.
    ASSERT_EQ(trace.size(), 4 * tableScreenLength);
    EXPECT_EQ(lastHighlighted(trace), 1);
    // The menu comes back as from a fresh start: the window stack was left as found.
    EXPECT_EQ(run.charactersAt(1, 25, 8, 14), "Periodic table");
    EXPECT_EQ(run.cell(1, 25, 8).attribute, 0x0F);
    EXPECT_EQ(run.cell(1, 1, 1).character, 0xB0);
    // The menu's shadow appears again at its usual place.
    EXPECT_EQ(run.cell(1, 59, 8).attribute, 0x08);
}

}  // namespace
