// Device faults in every kind of file operation, through the headless host:
// each of the error codes 0 to 15, on a disk and on the printer, strikes an
// open, a read and a seek of the program. Each shows the critical-error box
// for its device and code, and then the operation fails as an ordinary
// failure that its caller handles: the missing-file warning, an element not
// found, a blank list row, a formula screen without a drawing.
//
// One run takes all three operations of one code and device. The callers
// alternate with the code: an even code strikes the element box's open and
// read and a scrolling row's seek; an odd code the list's open and read and
// the formula screen's seek.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/kamenicky.h"
#include "tests/scenario/headless_run.h"

namespace {

using scenario::HeadlessRun;
namespace fs = std::filesystem;

const fs::path dataDirectory = ELEMARIUM_DATA_DIR;

template <std::size_t N>
std::string kamenicky(const std::array<char, N>& bytes) {
    return std::string(bytes.data());
}

// The fault line of the box in glyph mode, by code.
const std::array<std::string, 16> faultTexts{
    kamenicky(screen::toKamenicky("Disk chráněn proti zápisu")),
    "         Chyba !",
    kamenicky(screen::toKamenicky("   Disk není připraven")),
    kamenicky(screen::toKamenicky("     Neznamý příkaz")),
    "     Chyba dat (CRC)",
    kamenicky(screen::toKamenicky("    Špatný požadavek")),
    "    Chyba (seek error)",
    kamenicky(screen::toKamenicky("    Neznamý typ média")),
    kamenicky(screen::toKamenicky("      Chybí sektor")),
    kamenicky(screen::toKamenicky("       Chybí papír")),
    kamenicky(screen::toKamenicky("      Chybný zápis")),
    kamenicky(screen::toKamenicky("      Chybné čtení")),
    kamenicky(screen::toKamenicky("     Fatalní chyba")),
    "reserved",
    "reserved",
    kamenicky(screen::toKamenicky("  Chybná disková výměna")),
};

const std::vector<std::string> alarm{"tone 900", "pause 150", "tone 1500", "pause 150",
                                     "tone 900", "pause 150", "silence"};

int alarmCount(const HeadlessRun& run) {
    const std::vector<std::string> lines = run.soundLines();
    int count = 0;
    for (auto at = lines.begin(); (at = std::search(at, lines.end(), alarm.begin(), alarm.end())) != lines.end(); ++at)
        ++count;
    return count;
}

std::string recordName(int n) {
    static const std::string bytes = scenario::readFile(dataDirectory / "vzorceus.ndx");
    return bytes.substr(static_cast<std::size_t>(n) * 52, 50);
}

struct Fault {
    int code = 0;
    bool printer = false;  // a printer fault, shown on the plain display; a disk fault in glyph mode
    char drive() const { return static_cast<char>('A' + code); }
    std::string device() const { return printer ? std::string("printer") : std::string(1, drive()); }
};

// The box for the fault, at snapshot n.
void expectBox(const HeadlessRun& run, int snapshot, const Fault& fault) {
    SCOPED_TRACE("box at snapshot " + std::to_string(snapshot));
    if (fault.printer) {
        EXPECT_EQ(run.charactersAt(snapshot, 36, 7, 11), "  Chyba !  ");
        EXPECT_EQ(run.charactersAt(snapshot, 32, 10, 18), "Chyba na tiskarne.");
        EXPECT_EQ(run.charactersAt(snapshot, 20, 11, 41), std::string(41, ' '));  // no fault text
    } else {
        EXPECT_EQ(run.charactersAt(snapshot, 21, 7, 41), std::string(17, ' ') + "Chyba !" + std::string(17, ' '));
        EXPECT_EQ(run.charactersAt(snapshot, 32, 9, 17), std::string("Chyba na disku ") + fault.drive() + ":");
        const std::string& text = faultTexts[static_cast<std::size_t>(fault.code)];
        EXPECT_EQ(run.charactersAt(snapshot, 28, 11, 33), text + std::string(33 - text.size(), ' '));
    }
    EXPECT_EQ(run.charactersAt(snapshot, 26, 13, 8), "Opakovat");
}

void expectWarning(const HeadlessRun& run, int snapshot, const std::string& firstLine) {
    EXPECT_EQ(run.charactersAt(snapshot, 22, 10, 37), "              Warning !              ");
    EXPECT_EQ(run.charactersAt(snapshot, 24, 12, static_cast<int>(firstLine.size())), firstLine);
}

// The list rows 1 to 16: record names, or -1 for a blank row.
void expectRows(const HeadlessRun& run, int snapshot, const std::vector<int>& records) {
    for (std::size_t r = 0; r < records.size(); ++r) {
        SCOPED_TRACE("snapshot " + std::to_string(snapshot) + ", list row " + std::to_string(r + 1));
        EXPECT_EQ(run.charactersAt(snapshot, 10, 6 + static_cast<int>(r), 50),
                  records[r] < 0 ? std::string(50, ' ') : recordName(records[r]));
    }
}

std::vector<int> recordsFrom(int first, int count) {
    std::vector<int> records;
    for (int i = 0; i < count; ++i) records.push_back(first + i);
    return records;
}

// The buttons end the box alike: the operation fails whatever is chosen.
const char* const choices[] = {"o", "z", "i", "Esc", "Enter", "LShift+Z"};

TEST(DeviceFaults, EveryCodeOnDiskAndPrinterInEveryKindOfOperation) {
    int runIndex = 0;
    for (int code = 0; code < 16; ++code) {
        for (const bool printer : {false, true}) {
            const Fault fault{code, printer};
            SCOPED_TRACE("code " + std::to_string(code) + " on " + fault.device());
            const std::string choice1 = choices[runIndex % 6];
            const std::string choice2 = choices[(runIndex + 1) % 6];
            const std::string choice3 = choices[(runIndex + 2) % 6];
            ++runIndex;
            HeadlessRun run;
            for (const char* name : {"prvkyus.dat", "vzorceus.ndx"})
                fs::copy_file(dataDirectory / name, run.workDirectory() / name);
            const bool even = code % 2 == 0;
            const std::string at = ":" + std::to_string(code) + ":" + fault.device();
            std::vector<std::string> options{"--device-error", "open" + at, "--device-error", "read" + at,
                                             // After a failed read the list moves past that record
                                             // with a seek of its own: the odd codes' seek is the next.
                                             "--device-error", "seek" + at + (even ? ":1" : ":2")};
            if (printer) options.insert(options.end(), {"--", "-"});
            std::string keys;
            if (even) {
                // Open: the element box; read: its lookup; seek: the list scrolling to record 16.
                keys = "p Enter snap " + choice1 + " snap x Enter snap " + choice2 + " Esc f";
                for (int i = 0; i < 16; ++i) keys += " Down";
                keys += " snap " + choice3 + " snap Esc snap";
            } else {
                // Open: the list; read: its first row; seek: the formula of the record under the bar.
                keys = "f snap " + choice1 + " snap x f snap " + choice2 + " snap Enter snap " + choice3 +
                       " snap x snap Esc snap";
            }
            ASSERT_EQ(run.run(options, keys), 0);
            EXPECT_EQ(run.standardError(), "");
            EXPECT_EQ(alarmCount(run), 3);
            if (even) {
                expectBox(run, 1, fault);
                expectWarning(run, 2, "        PRVKYUS.DAT  not   ");
                expectBox(run, 3, fault);
                // The lookup failed: the table again with the texts of an element not in the file.
                const std::vector<std::string> trace = run.traceLines();
                EXPECT_NE(std::find(trace.begin(), trace.end(), "text 319 2 1 c 15 \"      Periodic table     \""),
                          trace.end());
                expectBox(run, 4, fault);
                std::vector<int> rows = recordsFrom(1, 15);
                rows.push_back(-1);  // record 16, whose seek failed
                expectRows(run, 5, rows);
            } else {
                expectBox(run, 1, fault);
                expectWarning(run, 2, "        VZORCEUS.NDX not      ");
                expectBox(run, 3, fault);
                std::vector<int> rows{-1};  // record 0, whose read failed; the rows below in step
                for (int n = 1; n <= 15; ++n) rows.push_back(n);
                expectRows(run, 4, rows);
                expectBox(run, 5, fault);
                EXPECT_FALSE(run.snapshotExists(6, "vram"));  // the formula screen
                for (const std::string& line : run.traceLines())
                    EXPECT_NE(line.rfind("text 20 460", 0), 0u) << "a formula was drawn: " << line;
                expectRows(run, 7, recordsFrom(0, 16));
            }
            EXPECT_EQ(run.charactersAt(run.snapshotCount(), 25, 8, 14), "Periodic table");
        }
    }
}

}  // namespace

// The search reads the file in order from its first record, counting: a
// fault must not put the count out of step with the records read.
TEST(DeviceFaults, TheSearchCountsTheRecordsItReads) {
    struct Case {
        const char* name;
        const char* fault;
        const char* keys;  // after the list is shown
        std::vector<int> rows;
    };
    const Case cases[] = {
        // Record 0 cannot be read; record 1 is found, and Up shows record 0 above it.
        {"a read fault on the first record", "read:11:C:17", "F7 LShift+1 \"-m\" Enter o Up snap", recordsFrom(0, 16)},
        // Without the first record to start from, the search finds nothing,
        // not even a name that the file holds further on.
        {"a seek fault on the way to the first record", "seek:6:C", "F7 \"toluene\" Enter o snap x snap", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run;
        fs::copy_file(dataDirectory / "vzorceus.ndx", run.workDirectory() / "vzorceus.ndx");
        ASSERT_EQ(run.run({"--device-error", c.fault}, std::string("f ") + c.keys + " Esc"), 0);
        EXPECT_EQ(alarmCount(run), 1);
        if (!c.rows.empty()) {
            expectRows(run, 1, c.rows);
        } else {
            EXPECT_EQ(run.charactersAt(1, 24, 12, 29), "       Substance not found   ");
            expectRows(run, 2, recordsFrom(0, 16));  // the list as it was
        }
    }
}
