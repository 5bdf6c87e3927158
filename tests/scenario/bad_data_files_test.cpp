// Data files spoilt in the ways a pupil's copy gets spoilt (truncated, edited,
// saved with other line ends, replaced by something else), each with what the
// user sees, through the headless host. Every run also checks that the
// program wrote nothing: the directory holds what it held, byte for byte.
//
// Rows kept with the screens they belong to: missing files and names in
// capitals for both files, lines with fewer than ten fields and a line of 300
// characters (periodic_table_test.cpp); a short index, broken records and
// 180 records (substance_list_test.cpp).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"

namespace {

using scenario::HeadlessRun;
using namespace std::string_literals;
namespace fs = std::filesystem;

// Directory of the shipped data files, set at build time.
const fs::path dataDirectory = ELEMARIUM_DATA_DIR;

// The whole of a shipped data file, read as bytes.
std::string bundled(const char* name) { return scenario::readFile(dataDirectory / name); }

// Binary mode keeps each line-end byte as given. The temporary stream is flushed and closed at the
// end of the statement, before the run reads the file.
void writeBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Bytes that follow no format, the same on every run.
std::string garbage(std::size_t length, std::uint32_t seed) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes += static_cast<char>(seed >> 24);
    }
    return bytes;
}

// Splits on '\n' only. Text after the last '\n' is dropped, so a file without a final line end
// loses its last line, and an empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop's step sets start past the newline just found, then searches on from there.
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start = end + 1))
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Every line gets the line end, the last one too: {"a", "b"} with "\r\n" gives "a\r\nb\r\n".
std::string joined(const std::vector<std::string>& lines, const std::string& lineEnd) {
    std::string text;
    for (const std::string& line : lines) text += line + lineEnd;
    return text;
}

// What the work directory holds: each name with its bytes, or its kind.
std::map<std::string, std::string> directoryContents(const fs::path& directory) {
    // Keyed by file name, so two snapshots compare entry by entry with ==.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        // symlink_status does not follow a link. Only regular files are read, so a named pipe
        // counts as "<other>" and is never opened, which would block.
        const fs::file_status status = fs::symlink_status(entry.path());
        contents[entry.path().filename()] = fs::is_regular_file(status) ? scenario::readFile(entry.path())
                                            : fs::is_directory(status)  ? "<directory>"
                                                                        : "<other>";
    }
    return contents;
}

// Runs the keys over the prepared work directory: the program ends as the
// script runs out, and the directory is as it was.
void runOver(HeadlessRun& run, const std::string& keys) {
    // Taken before the run, to show afterwards that the program created, changed and removed
    // nothing.
    const std::map<std::string, std::string> before = directoryContents(run.workDirectory());
    // An ASSERT inside a helper returns from the helper only; the caller's later checks still run
    // and report on their own.
    ASSERT_EQ(run.run({}, keys), 0);
    EXPECT_EQ(run.standardError(), "");
    // Compared with == and reported in one message rather than printing both maps.
    EXPECT_TRUE(directoryContents(run.workDirectory()) == before) << "the work directory changed";
}

void expectMainMenu(const HeadlessRun& run, int snapshot) {
    // The menu entry is looked up at column 25, row 8, 14 characters long, shown with attribute
    // 0x0F.
    EXPECT_EQ(run.charactersAt(snapshot, 25, 8, 14), "Periodic table");
    EXPECT_EQ(run.cell(snapshot, 25, 8).attribute, 0x0F);
}

// ---- The element data file -------------------------------------------------

// What Enter in the table shows: the element box with its lines (screen row
// and text from column 23), the missing-file warning, or no box at all.
struct ElementOutcome {
    // box: an element box with the given lines; missingFileWarning: the warning about a file not
    // found; noBox: the table redrawn with no box.
    enum class Kind { box, missingFileWarning, noBox };
    Kind kind = Kind::noBox;
    // Pairs of screen row and the text expected there from column 23; rows not listed are not
    // checked.
    std::vector<std::pair<int, std::string>> lines;
};

ElementOutcome box(std::vector<std::pair<int, std::string>> lines) {
    return {ElementOutcome::Kind::box, std::move(lines)};
}
const ElementOutcome missingFileWarning{ElementOutcome::Kind::missingFileWarning, {}};
const ElementOutcome noBox{ElementOutcome::Kind::noBox, {}};

// clang-format off
const std::vector<std::pair<int, std::string>> hydrogenBox{
    {5, "            Hydrogen     H "},
    {7, "Atomic number:      1"},
    {9, "Relative atomic mass:     1.008"},
    {11, "Melting point: -259.16 oC"},
    {13, "Boiling point: -252.87 oC"},
    {15, "Electronegativity:  2.20"},
    {17, "Density:  0.0899 kg. m-3"},
    {19, "Oxidation states:           +1,-1"},
};
const std::vector<std::pair<int, std::string>> heliumBox{
    {5, "              Helium    He "},
    {7, "Atomic number:      2"},
    {9, "Relative atomic mass:  4.002602"},
    {11, "Melting point: -272.20 oC"},
    {13, "Boiling point: -268.93 oC"},
    {15, "Electronegativity:     -"},
    {17, "Density:  0.1786 kg. m-3"},
    {19, "Oxidation states:               0"},
};
// Only these rows are compared; the others of the box are left unchecked.
const std::vector<std::pair<int, std::string>> coperniciumBox{
    {5, "         Copernicium    Cn "},
    {7, "Atomic number:    112"},
    {9, "Relative atomic mass:     [285]"},
    {11, "Melting point:       - oC"},
    {19, "Oxidation states:               -"},
};
// clang-format on

void expectElementOutcome(const HeadlessRun& run, const ElementOutcome& outcome) {
    switch (outcome.kind) {
        case ElementOutcome::Kind::box:
            // Snapshot 1 is the one taken right after Enter in the key script.
            ASSERT_TRUE(run.snapshotExists(1, "vram")) << "no element box";
            EXPECT_EQ(run.charactersAt(1, 19, 3, 44), " Brief description of the selected element  ");
            for (const auto& [row, text] : outcome.lines) {
                SCOPED_TRACE(row);
                // Each listed text starts at column 23 of its row.
                EXPECT_EQ(run.charactersAt(1, 23, row, static_cast<int>(text.size())), text);
                // Nothing after the text up to the frame.
                EXPECT_EQ(
                    run.charactersAt(1, 23 + static_cast<int>(text.size()), row, 39 - static_cast<int>(text.size())),
                    std::string(39 - text.size(), ' '));
            }
            break;
        case ElementOutcome::Kind::missingFileWarning:
            // The warning spans three rows, 10, 12 and 14, each compared at a fixed column.
            EXPECT_EQ(run.charactersAt(1, 22, 10, 37), "              Warning !              ");
            EXPECT_EQ(run.charactersAt(1, 24, 12, 27), "        PRVKYUS.DAT  not   ");
            EXPECT_EQ(run.charactersAt(1, 24, 14, 32), " found in the current directory.");
            break;
        case ElementOutcome::Kind::noBox: {
            // The screen only passed through text mode: the table is back,
            // with the title of the way back for an element not in the file.
            EXPECT_FALSE(run.snapshotExists(1, "vram")) << "a box waited for a key";
            const std::vector<std::string> trace = run.traceLines();
            // The title is drawn at x 319, y 2 when the table comes back without a box.
            EXPECT_NE(std::find(trace.begin(), trace.end(), "text 319 2 1 c 15 \"      Periodic table     \""),
                      trace.end());
            break;
        }
    }
}

// One spoilt copy of the element file: make writes it at the given path before the run starts.
struct ElementFileCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    // An empty walk opens hydrogen; "Right" opens helium.
    const char* walk;  // the cursor keys from hydrogen to the cell that Enter opens
    ElementOutcome outcome;
};

// A hydrogen line in the file's format: ten fields separated by '|'.
const std::string hydrogenLine = "1|vodik|H|1.008|-259.14|-252.87|2.20|Hydrogen|0.0899|+1,-1";

TEST(BadDataFiles, TheElementDataFile) {
    const std::vector<std::string> lines = linesOf(bundled("prvkyus.dat"));
    ASSERT_EQ(lines.size(), 118u);
    // Turns fixed bytes into a maker. The content is captured by value, so the maker stays valid
    // after the argument is gone.
    const auto bytes = [](std::string content) {
        return [content](const fs::path& file) { writeBytes(file, content); };
    };
    const ElementFileCase cases[] = {
        {"empty", bytes(""), "", noBox},
        {"a directory of that name", [](const fs::path& file) { fs::create_directory(file); }, "", missingFileWarning},
        {"a named pipe of that name: never waits for a writer",
         [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }, "", missingFileWarning},
        {"binary garbage", bytes(garbage(4096, 1)), "", noBox},
        {"binary garbage before the lines", bytes(garbage(4096, 2) + "\n" + bundled("prvkyus.dat")), "Right",
         box(heliumBox)},
        {"a NUL byte ends what a line shows: fields after it are empty",
         bytes("1|vodik|H\0junk|1.008|-259.14|-252.87|2.20|Hydrogen|0.0899|+1,-1\n"s), "",
         box({{5, std::string(25, ' ') + "H "},
              {7, "Atomic number:      1"},
              {9, "Relative atomic mass:" + std::string(10, ' ')},
              {19, "Oxidation states:" + std::string(17, ' ')}})},
        {"a line of NUL bytes between good lines",
         bytes(hydrogenLine + "\n" + std::string(500, '\0') + "\n" + lines[1] + "\n"), "Right", box(heliumBox)},
        {"one line of 1 MB before the others", bytes(std::string(1 << 20, 'x') + "\n" + bundled("prvkyus.dat")), "",
         box(hydrogenBox)},
        {"10,000 lines, the element's line the last of them",
         [&lines](const fs::path& file) {
             std::vector<std::string> many;
             for (int i = 0; i < 9999; ++i) many.push_back(lines[1 + static_cast<std::size_t>(i) % 111]);
             many.push_back(lines[0]);
             writeBytes(file, joined(many, "\n"));
         },
         "", box(hydrogenBox)},
        // The longest line is read whole: fields wide by a character or two, five at a time.
        {"fields wider than their slots are cut to them: the first five",
         bytes("0001|vodik-vodik-vodik-vodik|Hyd|1.0079400|-259.140|-252.87|2.20|Hydrogen|0.0899|+1,-1\n"), "",
         box({{5, "            Hydrogen    Hy "},
              {7, "Atomic number:    000"},
              {9, "Relative atomic mass:  1.007940"},
              {11, "Melting point: -259.14 oC"},
              {13, "Boiling point: -252.87 oC"}})},
        {"fields wider than their slots are cut to them: the last five",
         bytes("1|vodik|H|1.008|-259.14|-252.870|2.200|HydrogenHydrogenHydro|0.08990|+1,-1,+2,+3,+4,+5\n"), "",
         box({{5, "HydrogenHydrogenHydr     H "},
              {13, "Boiling point: -252.87 oC"},
              {15, "Electronegativity:  2.20"},
              {17, "Density:  0.0899 kg. m-3"},
              {19, "Oxidation states:  +1,-1,+2,+3,+4,"}})},
        {"CR-only line ends", bytes(joined(lines, "\r")), "Right", box(heliumBox)},
        {"CR LF line ends", bytes(joined(lines, "\r\n")), "Right", box(heliumBox)},
        {"a line too few: the element left out shows no box",
         [&lines](const fs::path& file) {
             std::vector<std::string> fewer = lines;
             fewer.erase(fewer.begin() + 1);
             writeBytes(file, joined(fewer, "\n"));
         },
         "Right", noBox},
        {"a line too many: a second line for an element is never shown",
         bytes(bundled("prvkyus.dat") + "2|x|Xx|9|9|9|9|Impostor|9|9\n"), "Right", box(heliumBox)},
        {"the 112 lines of a file from before 113..118 were added: its last element is found",
         [&lines](const fs::path& file) {
             // Keeps the first 112 lines; the walk of 6 Down and 11 Right from hydrogen reaches
             // the cell whose box is expected.
             writeBytes(file, joined(std::vector<std::string>(lines.begin(), lines.begin() + 112), "\n"));
         },
         "Down Down Down Down Down Down Right Right Right Right Right Right Right Right Right Right Right",
         box(coperniciumBox)},
    };
    for (const ElementFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh run and work directory, so no file from an earlier case is left
        // behind.
        HeadlessRun run;
        c.make(run.workDirectory() / "prvkyus.dat");
        // "p" opens the table, then the walk, then Enter. Snapshot 1 shows the result, "x" closes
        // it, Esc goes back to the menu, and the last snapshot shows the menu.
        runOver(run, std::string("p ") + c.walk + " Enter snap x Esc snap");
        expectElementOutcome(run, c.outcome);
        expectMainMenu(run, run.snapshotCount());
    }
}

// ---- The substance index file -----------------------------------------------

constexpr std::size_t recordBytes = 52;

// Record n is bytes 52n..52n+51 of the shipped index: a 50-byte name, then the two bytes that end
// its line.
std::string bundledRecord(std::size_t n) { return bundled("vzorceus.ndx").substr(n * recordBytes, recordBytes); }
std::string bundledName(std::size_t n) { return bundledRecord(n).substr(0, 50); }

// A name as a list row shows it: the name's 50 columns.
std::string shown(const std::string& text) {
    std::string row = text.substr(0, std::min<std::size_t>(text.size(), 50));
    row.resize(50, ' ');
    return row;
}

// The text a row shows for a record read by its position: the bytes from
// 52 n up to the line end, as far as the name's place.
std::string readAtPosition(const std::string& file, std::size_t record) {
    // Example: with LF-only ends each record is 51 bytes. Record 16 then starts at byte 832, which
    // is byte 16 of the 17th name, so the row shows that name's last 34 characters up to its LF.
    const std::size_t start = record * recordBytes;
    if (start >= file.size()) return shown("");
    // With no CR or LF after start, find gives npos, and min cuts the text at the file's end.
    const std::size_t end = file.find_first_of("\r\n", start);
    return shown(file.substr(start, std::min(end, file.size()) - start));
}

const std::string blankRow(50, ' ');

// The list's window and its status line stand unchanged and nothing outside
// them was written: the desktop pattern all around.
void expectListIntact(const HeadlessRun& run, int snapshot) {
    // Row 4 holds the title centred in 60 columns: 21 spaces, the 18-character title, 21 spaces.
    EXPECT_EQ(run.charactersAt(snapshot, 5, 4, 60), std::string(21, ' ') + "Choose a substance" + std::string(21, ' '));
    EXPECT_EQ(run.cell(snapshot, 5, 22).character, 0xC6);
    EXPECT_EQ(run.cell(snapshot, 64, 22).character, 0xE3);
    // The side frame characters stand at columns 5 and 64 on every row from 5 to 21.
    for (int row = 5; row <= 21; ++row) {
        EXPECT_EQ(run.cell(snapshot, 5, row).character, 0xE0) << row;
        EXPECT_EQ(run.cell(snapshot, 64, row).character, 0xE1) << row;
    }
    EXPECT_EQ(run.charactersAt(snapshot, 1, 25, 6), " \xC9\xFA,\xCA\xFB");
    // Outside columns 5..66 and rows 4..23, every cell of rows 1..24 must hold the character 0xB0.
    for (int row = 1; row <= 24; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const bool list = column >= 5 && column <= 66 && row >= 4 && row <= 23;
            if (!list) {
                EXPECT_EQ(run.cell(snapshot, column, row).character, 0xB0) << column << "," << row;
            }
        }
    }
}

void expectRows(const HeadlessRun& run, int snapshot, const std::vector<std::string>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE("list row " + std::to_string(r + 1));
        // List row r + 1 is screen row 6 + r, checked from column 10 over the name's 50 columns.
        EXPECT_EQ(run.charactersAt(snapshot, 10, 6 + static_cast<int>(r), 50), rows[r]);
    }
}

void expectNoFormulaDrawn(const HeadlessRun& run) {
    // rfind(prefix, 0) == 0 tests whether the line starts with the prefix; no trace line may draw
    // text at 20, 460.
    for (const std::string& line : run.traceLines()) EXPECT_NE(line.rfind("text 20 460", 0), 0u) << line;
}

void expectSubstanceNotFound(const HeadlessRun& run, int snapshot) {
    EXPECT_EQ(run.charactersAt(snapshot, 24, 12, 29), "       Substance not found   ");
}

struct IndexFileCase {
    const char* name;
    // Written as the index file before the run.
    std::string content;  // the file's bytes
    // "f" opens the substance list; each case's keys follow it, and the run ends with "Esc snap".
    std::string keys;     // after "f"; the run ends with "Esc snap"
    std::function<void(const HeadlessRun& run, const std::string& file)> expect;
};

std::string withLineEnds(const std::string& lineEnd) {
    std::string file;
    // Writes 179 names, each 50 bytes, with the given ending; with "\n" or "\r" each record is 51
    // bytes instead of 52.
    for (std::size_t n = 0; n < 179; ++n) file += bundledName(n) + lineEnd;
    return file;
}

// Down from row 1 to row 16 and once more: the list scrolls and reads record
// 16 by its position.
std::string downToRecord16() {
    std::string keys;
    for (int i = 0; i < 16; ++i) keys += " Down";
    return keys;
}

TEST(BadDataFiles, TheSubstanceIndexFile) {
    const std::string index = bundled("vzorceus.ndx");
    // Each of the first 16 records is 50 bytes of name plus CR LF, 52 bytes, so the shipped
    // records from 16 on keep their positions.
    std::string controlBytes;  // 16 records whose bytes move the output about, then the bundled ones
    for (int n = 0; n < 16; ++n) {
        // Backspaces, tabs and letters meant to move where the output lands.
        std::string name = "\b\b\b\bW" + std::string(11, '\t') + "XYZ";
        name.resize(50, ' ');
        controlBytes += name + "\r\n";
    }
    controlBytes += index.substr(16 * recordBytes);
    std::string withNul = index;
    // "caffeine" + 3 is the second 'f'. The file then holds "caf", a NUL, "eine", so a search for
    // "caffeine" fails and "caf" matches.
    withNul[withNul.find("caffeine") + 3] = '\0';
    std::string tenThousand = index;
    // Records 179..9999, each padded to 50 bytes plus CR LF, keep the 52-byte layout after the
    // shipped ones.
    for (int n = 179; n < 10'000; ++n) {
        std::string name = "zz substance " + std::to_string(n);
        name.resize(50, ' ');
        tenThousand += name + "\r\n";
    }
    // The first line is 70 'w's plus CR LF, 72 bytes; the shipped records follow from record 1.
    std::string wideName = std::string(70, 'w') + "\r\n" + index.substr(recordBytes);
    std::string records53;
    // Name, a space, CR LF: 53-byte records.
    for (std::size_t n = 0; n < 179; ++n) records53 += bundledName(n) + " \r\n";

    const IndexFileCase cases[] = {
        {"empty: blank rows, nothing found, no formula", "", "snap F7 \"a\" Enter snap x Enter x",
         [](const HeadlessRun& run, const std::string&) {
             expectRows(run, 1, std::vector<std::string>(16, blankRow));
             // Attribute 0x0F at column 8 of row 6 marks the bar on the first list row.
             EXPECT_EQ(run.cell(1, 8, 6).attribute, 0x0F);  // the bar on row 1
             expectSubstanceNotFound(run, 2);
             expectNoFormulaDrawn(run);
         }},
        {"binary garbage: the rows show its bytes, nothing outside the list is touched", garbage(9308, 3),
         "snap Down Down PgDn PgDn snap PgUp Up Enter x F7 \"xyz\" Enter x snap",
         [](const HeadlessRun& run, const std::string&) {
             for (int snapshot = 1; snapshot <= 3; ++snapshot) {
                 SCOPED_TRACE(snapshot);
                 expectListIntact(run, snapshot);
             }
         }},
        {"bytes that move the output leave nothing behind when rows are repainted", controlBytes, "snap PgDn PgDn snap",
         [](const HeadlessRun& run, const std::string&) {
             // The moved letters stand outside the name's place on their own rows ...
             EXPECT_EQ(run.cell(1, 6, 8).character, 'W');
             // XYZ lands at columns 61..63 of the third row, outside the name's 50 columns.
             EXPECT_EQ(run.charactersAt(1, 61, 8, 3), "XYZ");
             // ... and are gone once other records take the rows.
             for (int row = 2; row <= 16; ++row) {
                 SCOPED_TRACE(row);
                 // After two PgDn, row 2 shows record 16, so rows 2..16 show shipped records
                 // 16..30. Row 1 still shows control record 15 and is not checked.
                 EXPECT_EQ(run.charactersAt(2, 10, 5 + row, 50), bundledName(14 + static_cast<std::size_t>(row)));
                 EXPECT_EQ(run.charactersAt(2, 6, 5 + row, 4), "    ");
                 EXPECT_EQ(run.charactersAt(2, 61, 5 + row, 3), "   ");
             }
             expectListIntact(run, 2);
         }},
        {"a NUL byte ends the name: its row shows what comes before", withNul,
         "F7 \"caffeine\" Enter snap x F7 \"caf\" Enter snap",
         [](const HeadlessRun& run, const std::string&) {
             expectSubstanceNotFound(run, 1);
             // The search for "caf" lands on the first row, whose name shows only the bytes before
             // the NUL.
             EXPECT_EQ(run.charactersAt(2, 10, 6, 50), shown("caf"));
         }},
        {"one line of 1 MB: every row a piece of it, the search ends", std::string(1 << 20, 'x'),
         "snap" + downToRecord16() + " snap F7 \"y\" Enter snap x",
         [](const HeadlessRun& run, const std::string&) {
             expectRows(run, 1, std::vector<std::string>(16, std::string(50, 'x')));
             expectRows(run, 2, std::vector<std::string>(16, std::string(50, 'x')));
             // The search for "y" ends, with the not-found message, even though no row holds a
             // line end.
             expectSubstanceNotFound(run, 3);
         }},
        {"10,000 records: the list ends at record 178 all the same", tenThousand,
         "F7 \"" + bundledName(176).substr(0, bundledName(176).find(' ')) +
             "\" Enter snap Down Down Down snap F7 \"zz\" Enter snap x",
         [](const HeadlessRun& run, const std::string&) {
             // Records 176..178, then blank rows: nothing past record 178 is listed.
             std::vector<std::string> rows{bundledName(176), bundledName(177), bundledName(178)};
             rows.resize(16, blankRow);
             expectRows(run, 1, rows);
             expectRows(run, 2, rows);
             EXPECT_EQ(run.cell(2, 8, 8).attribute, 0x0F);  // the bar stops on record 178
             // None of the appended "zz" records can be found.
             expectSubstanceNotFound(run, 3);
         }},
        {"a name wider than its record runs on into the next row", wideName, "snap",
         [](const HeadlessRun& run, const std::string&) {
             std::vector<std::string> rows{std::string(50, 'w'), shown(std::string(19, 'w'))};
             for (std::size_t n = 1; n <= 14; ++n) rows.push_back(bundledName(n));
             expectRows(run, 1, rows);
         }},
        {"LF-only line ends (records of 51 bytes): rows read by position are shifted", withLineEnds("\n"),
         "snap" + downToRecord16() + " snap",
         [](const HeadlessRun& run, const std::string& file) {
             std::vector<std::string> rows;
             for (std::size_t n = 0; n < 16; ++n) rows.push_back(bundledName(n));
             expectRows(run, 1, rows);
             // The scrolled-in row shows the bytes at 52 * 16, not the 17th name.
             EXPECT_EQ(run.charactersAt(2, 10, 21, 50), readAtPosition(file, 16));
             // Shows that the position-read row is indeed shifted from the 17th name.
             EXPECT_NE(readAtPosition(file, 16), bundledName(16));
         }},
        {"CR-only line ends (records of 51 bytes): as LF-only", withLineEnds("\r"), "snap" + downToRecord16() + " snap",
         [](const HeadlessRun& run, const std::string& file) {
             std::vector<std::string> rows;
             for (std::size_t n = 0; n < 16; ++n) rows.push_back(bundledName(n));
             expectRows(run, 1, rows);
             EXPECT_EQ(run.charactersAt(2, 10, 21, 50), readAtPosition(file, 16));
         }},
        {"records of 53 bytes: a blank row after each name, rows read by position shifted", records53,
         "snap" + downToRecord16() + " snap",
         [](const HeadlessRun& run, const std::string& file) {
             std::vector<std::string> rows;
             // Each name is followed by a blank row on the first screen.
             for (std::size_t n = 0; n < 8; ++n) {
                 rows.push_back(bundledName(n));
                 rows.push_back(blankRow);
             }
             expectRows(run, 1, rows);
             EXPECT_EQ(run.charactersAt(2, 10, 21, 50), readAtPosition(file, 16));
         }},
        {"178 records: the last row stays blank and shows no formula", index.substr(0, 178 * recordBytes),
         "PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn "
         "PgDn PgDn PgDn "
         "PgDn snap Enter x",
         [](const HeadlessRun& run, const std::string&) {
             std::vector<std::string> rows;
             // The last screen shows records 163..177 and then one blank row.
             for (std::size_t n = 163; n < 178; ++n) rows.push_back(bundledName(n));
             rows.push_back(blankRow);
             expectRows(run, 1, rows);
             // The bar stands on the 16th row, screen row 21, which is blank; Enter there draws no
             // formula.
             EXPECT_EQ(run.cell(1, 8, 21).attribute, 0x0F);  // the bar on record 178
             expectNoFormulaDrawn(run);
         }},
    };
    for (const IndexFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run;
        writeBytes(run.workDirectory() / "vzorceus.ndx", c.content);
        // Every case opens the list with "f" and goes back to the menu before the final snapshot.
        runOver(run, "f " + c.keys + " Esc snap");
        c.expect(run, c.content);
        expectMainMenu(run, run.snapshotCount());
    }
}

TEST(BadDataFiles, AnIndexThatIsNoFileShowsTheMissingFileWarning) {
    const std::function<void(const fs::path&)> makers[] = {
        [](const fs::path& file) { fs::create_directory(file); },
        [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
    };
    for (const auto& make : makers) {
        HeadlessRun run;
        make(run.workDirectory() / "vzorceus.ndx");
        // Snapshot 1 holds the warning; after "x", snapshot 2 the main menu.
        runOver(run, "f snap x snap");
        EXPECT_EQ(run.charactersAt(1, 24, 12, 30), "        VZORCEUS.NDX not      ");
        expectMainMenu(run, 2);
    }
}

// Files without read permission. The superuser reads them all the same, so
// as the superuser the host runs as the unprivileged user "nobody".
TEST(BadDataFiles, UnreadableFilesShowTheMissingFileWarning) {
    std::vector<std::string> launcher;
    // With an effective user id of 0 the file would stay readable.
    if (geteuid() == 0) {
        // setpriv is tried with --help; a non-zero status means it cannot be used.
        if (std::system("setpriv --help >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "running as root without setpriv: an unreadable file cannot be made";
        // The host is started through setpriv with user and group 65534 and no extra groups.
        launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    }
    struct Case {
        const char* file;
        const char* keys;
        int column;
        const char* warning;
    };
    const Case cases[] = {
        {"prvkyus.dat", "p Enter snap x Esc snap", 24, "        PRVKYUS.DAT  not   "},
        {"vzorceus.ndx", "f snap x snap", 24, "        VZORCEUS.NDX not      "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        HeadlessRun run;
        run.setLauncher(launcher);
        // The run's own files are written by the host, whoever it runs as.
        fs::permissions(run.workDirectory().parent_path(), fs::perms::all);
        fs::copy_file(dataDirectory / c.file, run.workDirectory() / c.file);
        // No rights at all on the copied file, so reading it fails.
        fs::permissions(run.workDirectory() / c.file, fs::perms::none);
        runOver(run, c.keys);
        EXPECT_EQ(run.charactersAt(1, c.column, 12, static_cast<int>(std::string(c.warning).size())), c.warning);
        expectMainMenu(run, 2);
        // Gives the owner back all rights on the file once the run has ended.
        fs::permissions(run.workDirectory() / c.file, fs::perms::owner_all);
    }
}

}  // namespace
