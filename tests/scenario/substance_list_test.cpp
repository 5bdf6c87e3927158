// The substance list as a user drives it through the headless host.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/scenario/headless_run.h"
#include "tests/support/record_titles.h"

namespace {

using scenario::HeadlessRun;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

// The 50-character name of record n of the bundled index file.
std::string recordName(int n) {
    // The file is read only once, on the first call, and kept for every later call. Each record
    // takes 52 bytes: a 50-character name, then the two bytes that the longer-file test writes as
    // "\r\n". So record 3 starts at byte 156.
    static const std::string bytes = scenario::readFile(dataDirectory / "vzorceus.ndx");
    return bytes.substr(static_cast<std::size_t>(n) * 52, 50);
}

// What the list shows in a snapshot: the record on row 1 and the bar's row.
struct ListView {
    // Stays -1 when the text on row 1 matches no bundled name, for example a blank row past the
    // last record.
    int top = -1;
    // Stays 0 when no row from 1 to 16 has either bar attribute at column 8.
    int barRow = 0;
    friend bool operator==(const ListView&, const ListView&) = default;
};

std::ostream& operator<<(std::ostream& out, const ListView& view) {
    return out << "{top " << view.top << ", bar row " << view.barRow << "}";
}

// List row r sits on screen row 5 + r, so row 1 is screen row 6. The name field starts at column
// 10. The loops don't break early, so if two names match, or two rows carry a bar attribute, the
// later one is kept. Attribute 0x0F is the bar in colour and 0x70 the bar on the monochrome
// display, as the entry tests check.
ListView viewOf(const HeadlessRun& run, int snapshot) {
    ListView view;
    const std::string first = run.charactersAt(snapshot, 10, 6, 50);
    // The bundled file holds 179 records, numbered 0 to 178.
    for (int n = 0; n < 179; ++n) {
        if (recordName(n) == first) view.top = n;
    }
    for (int row = 1; row <= 16; ++row) {
        if (run.cell(snapshot, 8, 5 + row).attribute == 0x0F || run.cell(snapshot, 8, 5 + row).attribute == 0x70)
            view.barRow = row;
    }
    return view;
}

// Every row shows the record the invariant says, or is blank past the last.
void expectRowsFrom(const HeadlessRun& run, int snapshot, int top) {
    for (int row = 1; row <= 16; ++row) {
        SCOPED_TRACE(row);
        // For example, top 170 puts record 178 on row 9, so rows 10 to 16 must be blank. Top 163
        // fills all 16 rows exactly.
        const int record = top + row - 1;
        EXPECT_EQ(run.charactersAt(snapshot, 10, 5 + row, 50),
                  record <= 178 ? recordName(record) : std::string(50, ' '));
    }
}

// Each test gets a fresh HeadlessRun and its own copy of the index in the work directory. Tests
// that remove, rename or rewrite the file change only that copy. The member is built before the
// constructor body runs, so workDirectory() is ready for the copy.
class SubstanceList : public ::testing::Test {
protected:
    SubstanceList() {
        std::filesystem::copy_file(dataDirectory / "vzorceus.ndx", run.workDirectory() / "vzorceus.ndx");
    }
    HeadlessRun run;
};

TEST_F(SubstanceList, EntryShowsTheFirstSixteenRecordsWithTheBarOnRowOne) {
    // "f" opens the list from the main menu. Each "snap" takes the next numbered snapshot,
    // starting at 1. So snapshot 1 is the list and snapshot 2 is taken after the first Esc.
    ASSERT_EQ(run.run({}, "f snap Esc snap Esc"), 0);
    expectRowsFrom(run, 1, 0);
    EXPECT_EQ(viewOf(run, 1), (ListView{0, 1}));
    // The bar covers columns 8 to 61, 54 cells. The cells just outside it, at 7 and 62, keep the
    // window's attribute.
    for (int column = 8; column <= 61; ++column) EXPECT_EQ(run.cell(1, column, 6).attribute, 0x0F) << column;
    EXPECT_EQ(run.cell(1, 7, 6).attribute, 0x10);
    EXPECT_EQ(run.cell(1, 62, 6).attribute, 0x10);
    EXPECT_EQ(run.cell(1, 10, 7).attribute, 0x1F);
    // The title is centred in a 60-column field: 21 spaces, 18 characters, 21 spaces.
    EXPECT_EQ(run.charactersAt(1, 5, 4, 60), std::string(21, ' ') + "Choose a substance" + std::string(21, ' '));
    EXPECT_EQ(run.cell(1, 5, 4).attribute, 0x2F);
    EXPECT_EQ(run.cell(1, 5, 22).character, 0xC6);   // frame style 4
    EXPECT_EQ(run.cell(1, 66, 10).attribute, 0x08);  // shadow
    EXPECT_EQ(run.charactersAt(1, 1, 25, 80), std::string(" \xC9\xFA,\xCA\xFB, PgUp, PgDn - Browse") +
                                                  std::string(16, ' ') + "ENTER - Display    F7 - Search" +
                                                  std::string(7, ' '));
    // Esc: back to the main menu, first entry selected.
    EXPECT_EQ(run.charactersAt(2, 25, 8, 14), "Periodic table");
    EXPECT_EQ(run.cell(2, 25, 8).attribute, 0x0F);
}

TEST_F(SubstanceList, PlainAndMonochromeDisplays) {
    ASSERT_EQ(run.run({"--mono", "--", "-"}, "f snap Esc Esc"), 0);
    EXPECT_EQ(run.charactersAt(1, 1, 25, 80),
              "Arrows, PgUp, PdDn - Browse         ENTER - Display formula          F7 - Search");
    EXPECT_EQ(run.cell(1, 8, 6).attribute, 0x70);
    EXPECT_EQ(run.cell(1, 5, 22).character, 0xC0);   // frame style 1
    EXPECT_EQ(run.cell(1, 5, 5).attribute, 0x10);    // frame in 0x10 without colour
    EXPECT_EQ(run.cell(1, 66, 10).attribute, 0x00);  // shadow in 0x00 without colour
}

TEST_F(SubstanceList, KeysMoveBarScrollAndPage) {
    struct Case {
        const char* keys;
        ListView view;
    };
    // The cases trace the paging rule. PgDn with the bar above row 16 moves it to row 16. With the
    // bar on row 16, that record goes to row 1: after PgDn PgDn, record 15 is on top. PgUp mirrors
    // this. With the bar on row 1 and at least 15 records above, the record drops to row 16 (18
    // gives top 3). With fewer above, it goes to top 0, row 1 (17 does).
    const Case cases[] = {
        {"Up", {0, 1}},
        {"Down Down Up", {0, 2}},
        {"PgDn", {0, 16}},
        {"PgDn Down", {1, 16}},
        {"PgDn PgDn", {15, 1}},
        {"PgDn PgDn Up", {14, 1}},
        {"PgDn PgDn PgDn", {15, 16}},
        {"PgDn Down Down PgDn PgUp", {0, 1}},        // record 17 on row 1: straight to record 0
        {"PgDn Down Down Down PgDn PgUp", {3, 16}},  // record 18 on row 1: a window up, bar on 18
        {"PgDn Down Down Down PgDn PgUp PgUp", {3, 1}},
        {"Down Down Down PgUp", {0, 1}},
        {"PgUp", {0, 1}},
        {"Ctrl+E", {0, 1}},  // Ctrl+E is PgUp
        {"Ctrl+B Ctrl+B", {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case uses its own run so that keys never carry over. The fixture's run is not used
        // here.
        HeadlessRun one;
        std::filesystem::copy_file(dataDirectory / "vzorceus.ndx", one.workDirectory() / "vzorceus.ndx");
        ASSERT_EQ(one.run({}, std::string("f ") + c.keys + " snap Esc Esc"), 0);
        EXPECT_EQ(viewOf(one, 1), c.view);
        expectRowsFrom(one, 1, c.view.top);
    }
}

// Keys that put record 163 on row 16 (the window showing 148 to 163).
std::string toRecord163OnRow16() {
    std::string keys = "PgDn";                         // record 15, row 16
    for (int i = 0; i < 9; ++i) keys += " PgDn PgDn";  // 15 records further each time: 150
    // After the nine PgDn pairs, record 150 is on row 16 with top 135. Each of the 13 Downs then
    // scrolls by one, ending at top 148.
    for (int i = 0; i < 13; ++i) keys += " Down";      // 163, scrolling
    return keys;
}

TEST_F(SubstanceList, TheEndOfTheList) {
    // 163 is the largest top that still fills all 16 rows (178 − 15). PgDn from record 164
    // therefore cannot put it on row 1, and the window stops at 163.
    ASSERT_EQ(run.run({}, "f " + toRecord163OnRow16() + " snap Down snap PgDn snap Down snap PgDn snap Esc Esc"), 0);
    EXPECT_EQ(viewOf(run, 1), (ListView{148, 16}));
    EXPECT_EQ(viewOf(run, 2), (ListView{149, 16}));  // Down at row 16 over 163
    EXPECT_EQ(viewOf(run, 3), (ListView{163, 16}));  // PgDn over 164: bar on 178
    EXPECT_EQ(viewOf(run, 4), (ListView{163, 16}));  // Down on 178: nothing
    EXPECT_EQ(viewOf(run, 5), (ListView{163, 16}));  // PgDn on 178: nothing
    expectRowsFrom(run, 5, 163);
}

TEST_F(SubstanceList, PgDnOverRecord163OnRow16ScrollsItToTheTop) {
    ASSERT_EQ(run.run({}, "f " + toRecord163OnRow16() + " PgDn snap Esc Esc"), 0);
    EXPECT_EQ(viewOf(run, 1), (ListView{163, 1}));
    expectRowsFrom(run, 1, 163);
}

TEST_F(SubstanceList, PgDnOverAnyRecordFrom164To177GoesToTheLast) {
    // With a step of 13, the loop runs exactly twice, at the two ends of the range.
    for (int extra = 1; extra <= 14; extra += 13) {  // records 164 and 177
        HeadlessRun one;
        std::filesystem::copy_file(dataDirectory / "vzorceus.ndx", one.workDirectory() / "vzorceus.ndx");
        std::string keys = "f " + toRecord163OnRow16();
        for (int i = 0; i < extra; ++i) keys += " Down";
        ASSERT_EQ(one.run({}, keys + " PgDn snap Esc Esc"), 0);
        EXPECT_EQ(viewOf(one, 1), (ListView{163, 16})) << "from record " << 163 + extra;
    }
}

TEST_F(SubstanceList, WithoutTheFileAWarningThenTheMainMenu) {
    std::filesystem::remove(run.workDirectory() / "vzorceus.ndx");
    // Snapshot 1 is the warning. After "x", snapshot 2 shows the main menu again.
    ASSERT_EQ(run.run({}, "f snap x snap Esc"), 0);
    EXPECT_EQ(run.charactersAt(1, 24, 12, 30), "        VZORCEUS.NDX not      ");
    EXPECT_EQ(run.charactersAt(1, 24, 14, 30), "found in the current directory");
    EXPECT_EQ(run.charactersAt(2, 25, 8, 14), "Periodic table");
}

TEST_F(SubstanceList, TheFileIsFoundWhateverTheCaseOfItsName) {
    // The file is renamed to capitals. On a case-sensitive filesystem, the list then only loads if
    // the program matches the name regardless of case.
    std::filesystem::rename(run.workDirectory() / "vzorceus.ndx", run.workDirectory() / "VZORCEUS.NDX");
    ASSERT_EQ(run.run({}, "f snap Esc Esc"), 0);
    expectRowsFrom(run, 1, 0);
}

TEST_F(SubstanceList, AFormulaAndBackLeavesTheListAsItWas) {
    // PgDn PgDn puts record 15 on top with the bar on row 1, and Down Down moves the bar to row 3,
    // record 17. That is why the title checked below is recordTitles[17].
    ASSERT_EQ(run.run({}, "f PgDn PgDn Down Down snap Enter snap x snap Esc Esc"), 0);
    EXPECT_EQ(viewOf(run, 3), viewOf(run, 1));
    expectRowsFrom(run, 3, viewOf(run, 1).top);
    EXPECT_FALSE(run.snapshotExists(2, "vram"));  // the formula is on the graphics screen
    const std::string title = std::string("text 20 460 2 l 15 \"") + testing_support::recordTitles[17].title + "\"";
    const std::vector<std::string> trace = run.traceLines();
    EXPECT_TRUE(std::find(trace.begin(), trace.end(), title) != trace.end()) << "no trace line " << title;
}

// The name must be followed by a space within the padded 50-character field, so a bare prefix such
// as "caf" finds nothing. Returns -1 when no record matches.
int recordNamed(const std::string& name) {
    for (int n = 0; n < 179; ++n) {
        if (recordName(n).rfind(name + " ", 0) == 0) return n;
    }
    return -1;
}

TEST_F(SubstanceList, SearchPutsTheFirstRecordBeginningWithTheKeyOnTheTopRow) {
    struct Case {
        const char* name;
        const char* keys;  // typed into the search field
        int top;
    };
    // Down Down runs before F7, so every case also shows that a hit lands on row 1 whatever the
    // bar's row was. Each expected top comes from recordNamed, so a case holds only while that
    // record is the first in the file to begin with the typed key.
    const Case cases[] = {
        {"start of a name", "\"caf\"", recordNamed("caffeine")},
        {"capitals and an accent typed on the number row", "\"BENZ\" 0 \"NE\"", recordNamed("benzene")},
        {"a comma for a full stop, digits with left Shift", "LShift+1 , LShift+2 \"-di\"", recordNamed("1.2-diazine")},
        {"spaces around the key", "\"   toluene  \"", recordNamed("toluene")},
        {"spaces only", "\"   \"", 0},
        {"nothing typed", "", 0},
        {"the first in file order wins", "\"e\"", recordNamed("estradiol")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun one;
        std::filesystem::copy_file(dataDirectory / "vzorceus.ndx", one.workDirectory() / "vzorceus.ndx");
        ASSERT_EQ(one.run({}, std::string("f Down Down F7 ") + c.keys + " Enter snap Esc Esc"), 0);
        EXPECT_EQ(viewOf(one, 1), (ListView{c.top, 1}));
        expectRowsFrom(one, 1, c.top);
    }
}

TEST_F(SubstanceList, SearchDialogShowsTheFieldWithTheCursor) {
    ASSERT_EQ(run.run({}, "f F7 \"caf\" snap Esc Esc Esc"), 0);
    EXPECT_EQ(run.cell(1, 10, 10).character, 0xD1);  // the dialog's frame
    EXPECT_EQ(run.cell(1, 71, 14).character, 0xE3);
    // The field's attribute runs from column 16 to 65, with the frame's attribute at column 15.
    // That makes the field 50 columns wide, the width of a record name.
    EXPECT_EQ(run.charactersAt(1, 16, 12, 5), "caf  ");
    EXPECT_EQ(run.cell(1, 16, 12).attribute, 0x0F);
    EXPECT_EQ(run.cell(1, 65, 12).attribute, 0x0F);
    EXPECT_EQ(run.cell(1, 15, 12).attribute, 0x10);
}

TEST_F(SubstanceList, AHitNearTheEndLeavesTheRowsBelowTheLastRecordBlank) {
    // Trailing spaces are trimmed so that the typed key is the bare name. The hit then puts 170 on
    // top, with records 170 to 178 on rows 1 to 9.
    const std::string name = recordName(170).substr(0, recordName(170).find_last_not_of(' ') + 1);
    // Nine Downs would reach row 10, but after eight the bar is on record 178, row 9, and the
    // ninth does nothing.
    ASSERT_EQ(run.run({}, "f F7 \"" + name +
                              "\" Enter snap Down Down Down Down Down Down Down Down Down snap PgDn snap Esc Esc"),
              0);
    EXPECT_EQ(viewOf(run, 1), (ListView{170, 1}));
    expectRowsFrom(run, 1, 170);                    // rows 10 to 16 blank
    EXPECT_EQ(viewOf(run, 2), (ListView{170, 9}));  // Down stops at record 178 on row 9
    EXPECT_EQ(viewOf(run, 3), (ListView{170, 9}));  // PgDn on 178 changes nothing
}

TEST_F(SubstanceList, AMissWarnsAndLeavesTheListAsItWas) {
    // Snapshot 1 is the list at top 15 with the bar on row 3, and snapshot 2 is the warning.
    // Snapshot 3 is taken after "x", and snapshot 4 after F7 and Esc in the field.
    ASSERT_EQ(run.run({}, "f PgDn PgDn Down Down snap F7 \"xylophone\" Enter snap x snap F7 Esc snap Esc Esc"), 0);
    EXPECT_EQ(run.charactersAt(2, 24, 12, 29), "       Substance not found   ");
    EXPECT_EQ(run.charactersAt(2, 22, 10, 37), "              Warning !              ");
    EXPECT_EQ(viewOf(run, 3), viewOf(run, 1));
    expectRowsFrom(run, 3, viewOf(run, 1).top);
    EXPECT_EQ(run.charactersAt(3, 1, 25, 6), std::string(" \xC9\xFA,\xCA\xFB"));  // the list's status line again
    EXPECT_EQ(viewOf(run, 4), viewOf(run, 1));                                    // Esc in the field: nothing changes
}

TEST_F(SubstanceList, AfterAHitEnterShowsTheFormulaOfTheRecordFound) {
    // The first Enter confirms the search, and the second opens the formula of the record under
    // the bar.
    ASSERT_EQ(run.run({}, "f F7 \"caf\" Enter Enter snap x Esc Esc"), 0);
    bool caffeine = false;
    for (const std::string& line : run.traceLines())
        caffeine = caffeine || line == "text 20 460 2 l 15 \"CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE\"";
    EXPECT_TRUE(caffeine);
}

void writeIndex(const HeadlessRun& run, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given, with no line-end translation. The fixture's
    // copy is overwritten.
    std::FILE* file = std::fopen((run.workDirectory() / "vzorceus.ndx").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

TEST_F(SubstanceList, AShortFileShowsBlankRowsPastItsEnd) {
    // Only the first 10 records are kept, 520 bytes.
    writeIndex(run, scenario::readFile(dataDirectory / "vzorceus.ndx").substr(0, 10 * 52));
    ASSERT_EQ(run.run({}, "f snap PgDn PgDn snap End Esc Esc"), 0);
    for (int row = 1; row <= 16; ++row) {
        SCOPED_TRACE(row);
        // Rows 1 to 10 show records 0 to 9; rows 11 to 16 are blank.
        EXPECT_EQ(run.charactersAt(1, 10, 5 + row, 50), row <= 10 ? recordName(row - 1) : std::string(50, ' '));
        EXPECT_EQ(run.charactersAt(2, 10, 5 + row, 50), std::string(50, ' '));  // records 15 to 30
    }
    EXPECT_EQ(viewOf(run, 1).barRow, 1);
    EXPECT_EQ(viewOf(run, 2).barRow, 1);
}

TEST_F(SubstanceList, BrokenRecordsNeverBreakTheList) {
    // Records of the wrong length, control bytes, NULs and a line of 300 bytes.
    std::string bytes = "short\r\nno carriage return\n";
    // Passing the length 35 keeps the embedded NUL and everything after it. The literal is split
    // after each \x escape because a hex escape takes every following hex digit, so "\x07bell"
    // would swallow "be".
    bytes += std::string(
                 "tab\there\x07"
                 "bell\x08"
                 "back\rreturn\x00"
                 "nul after",
                 35) +
             "\r\n";
    bytes += std::string(300, 'x') + "\n";
    // All 256 byte values, with no line end after them.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    writeIndex(run, bytes);
    std::string keys = "f";
    for (int i = 0; i < 20; ++i) keys += " Down";
    keys += " PgDn PgDn PgDn PgUp PgUp Up Up Enter x F7 \"x\" Enter snap Esc Esc";
    // EXPECT rather than ASSERT, so the frame checks still run if the exit code is not 0.
    EXPECT_EQ(run.run({}, keys), 0);
    EXPECT_EQ(run.standardError(), "");
    // The list's window and frame are intact.
    EXPECT_EQ(run.cell(1, 5, 22).character, 0xC6);
    EXPECT_EQ(run.cell(1, 64, 22).character, 0xE3);
}

TEST_F(SubstanceList, ALongerFileNeverTakesTheListPastItsLastRow) {
    // One 52-byte record is appended as record 179. The search for "zzz" is expected to miss it,
    // so the list reads no more than 179 records. Snapshot 2 is taken after "x".
    std::string bytes = scenario::readFile(dataDirectory / "vzorceus.ndx");
    std::string extra = "zzz extra record";
    extra.resize(50, ' ');
    bytes += extra + "\r\n";
    writeIndex(run, bytes);
    ASSERT_EQ(run.run({}, "f F7 \"zzz\" Enter snap x snap Esc Esc"), 0);
    EXPECT_EQ(run.charactersAt(1, 24, 12, 29), "       Substance not found   ");
    EXPECT_EQ(viewOf(run, 2), (ListView{0, 1}));
}

}  // namespace
