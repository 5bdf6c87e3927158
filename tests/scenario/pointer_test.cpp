// The pointer through the headless host: on every screen a click, double
// click, right click or wheel turn leaves exactly the screens (text cells,
// pictures), drawing operations and sounds that the keys it stands for
// leave; a click where nothing answers it leaves what no input at all leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"

namespace {

using scenario::HeadlessRun;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

struct Case {
    const char* name;
    std::vector<std::string> options;
    std::string pointerScript;
    std::string keyScript;
};

// Where things are, as the screens show them. Text positions are 1-based
// columns and rows; the periodic table's cells in pixels: cell column c and
// row r spans x from 12 + 33 c (23 pixels further right from column 3 on),
// 31 wide, and y from 34 + 43 r (23 further down for the two lower rows),
// 41 high, with a one-pixel strip between neighbours.
// clang-format off
const std::vector<Case> cases{
    // The main menu: entries on rows 8 to 11 from column 25.
    {"menu: click an entry", {}, "click 30 10 snap", "i snap"},
    {"menu: click the first entry", {}, "click 57 8 snap Esc snap", "p snap Esc snap"},
    {"menu: double click an entry opens it once", {}, "dblclick 30 10 snap", "i snap"},
    {"menu: wheel", {}, "wheel down wheel down snap wheel up snap Enter snap", "Down Down snap Up snap Enter snap"},
    {"menu: right click", {}, "rclick 70 20 snap", "Esc snap"},
    {"menu: clicks beside the entries", {},
     "click 10 10 click 24 9 click 25 7 click 25 12 click 58 9 click 60 8 wheel down rclick 1 1 snap",
     "Down Esc snap"},
    {"information box: a click is a key", {}, "i snap click 1 1 snap", "i snap x snap"},
    {"information box: a right click is a key", {}, "i rclick 40 12 snap", "i x snap"},
    {"information box: the wheel is no key", {}, "i wheel down wheel up snap x snap", "i snap x snap"},

    // The periodic table.
    {"table: click a cell", {}, "p click 27 97 snap", "p Down snap"},
    {"table: click the cells' corners", {}, "p click 12 77 snap click 76 118 snap", "p Down snap Right snap"},
    {"table: a second click opens the element", {}, "p click 27 97 click 27 97 snap click 1 1 snap",
     "p Down Enter snap x snap"},
    {"table: double click opens the element", {}, "p dblclick 27 97 snap x snap", "p Down Enter snap x snap"},
    {"table: click the cursor's cell", {}, "p click 27 54 snap", "p Enter snap"},
    {"table: right click", {}, "p rclick 320 240 snap", "p Esc snap"},
    {"table: clicks between and beside the cells", {},
     "p click 44 97 click 27 76 click 120 183 click 11 54 click 320 10 click 320 470 click 0 0 click 639 479 "
     "click 600 400 wheel down wheel up snap",
     "p snap"},
    {"element box: a click closes it and nothing more", {}, "p Enter dblclick 40 12 snap", "p Enter x snap"},
    {"element box: the wheel is no key", {}, "p Enter wheel down snap Esc snap", "p Enter snap Esc snap"},

    // The substance list: rows 6 to 21, the status line on row 25.
    {"list: click a row below the bar", {}, "f click 20 10 snap", "f Down Down Down Down snap"},
    {"list: click a row above the bar", {}, "f PgDn click 61 6 snap",
     "f PgDn Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up snap"},
    {"list: double click a row", {}, "f dblclick 20 10 snap", "f Down Down Down Down Enter snap"},
    {"list: wheel", {}, "f wheel down snap wheel up wheel up snap", "f Down Down Down snap Up Up Up snap"},
    {"list: the wheel scrolls past the window", {}, "f PgDn wheel down snap PgUp PgUp wheel up snap",
     "f PgDn Down Down Down snap PgUp PgUp Up Up Up snap"},
    {"list: status line texts", {}, "f click 44 25 snap click 63 25 snap", "f Enter snap F7 snap"},
    {"list: status line texts, plain display", {"--", "-"}, "f click 51 25 snap click 80 25 snap",
     "f Enter snap F7 snap"},
    {"list: right click", {}, "f rclick 20 10 snap", "f Esc snap"},
    {"list: clicks on the title, the frame, the shadow, outside", {},
     "f click 20 4 click 20 5 click 5 10 click 64 10 click 66 10 click 20 22 click 20 24 click 5 25 "
     "dblclick 20 5 snap",
     "f snap"},
    {"list: a click while a warning box is open", {}, "f F7 \"zzz\" Enter click 20 10 snap",
     "f F7 \"zzz\" Enter x snap"},
    {"formula: a click closes it", {}, "f Enter click 300 300 snap", "f Enter x snap"},
    {"formula: a double click closes it once", {}, "f Enter dblclick 300 300 snap", "f Enter x snap"},
    {"formula: the wheel is no key", {}, "f Enter wheel down snap x snap", "f Enter snap x snap"},

    // The search field: its editable positions from column 16 on row 12.
    {"search field: click a position", {}, "f F7 \"caf\" click 17 12 o snap Enter snap",
     "f F7 \"caf\" Left Left o snap Enter snap"},
    {"search field: clicks beside the field", {}, "f F7 \"ca\" click 15 12 click 66 12 click 16 11 click 3 3 f snap",
     "f F7 \"ca\" f snap"},
    {"search field: right click", {}, "f F7 \"caf\" rclick 17 12 snap", "f F7 \"caf\" Esc snap"},

    // The critical-error box: buttons on row 13 from columns 25, 37 and 47.
    {"critical-error box: Opakovat", {"--device-error", "read:11:C"}, "p Enter click 28 13 snap", "p Enter o snap"},
    {"critical-error box: Zrušit", {"--device-error", "read:11:C"}, "p Enter click 40 13 snap", "p Enter z snap"},
    {"critical-error box: Ignorovat", {"--device-error", "read:11:C"}, "p Enter click 55 13 snap", "p Enter i snap"},
    {"critical-error box: right click", {"--device-error", "read:11:C"}, "p Enter rclick 40 13 snap",
     "p Enter Esc snap"},
    {"critical-error box: beside the buttons", {"--device-error", "read:11:C"},
     "p Enter click 40 12 click 40 14 click 36 13 click 5 5 snap", "p Enter snap"},
};
// clang-format on

// A run with the bundled data files.
struct DataRun {
    DataRun() {
        for (const char* name : {"prvkyus.dat", "vzorceus.ndx"})
            std::filesystem::copy_file(dataDirectory / name, run.workDirectory() / name);
    }
    HeadlessRun run;
};

void expectSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    EXPECT_TRUE(scenario::readFile(a) == scenario::readFile(b)) << a.filename() << " differs";
}

TEST(Pointer, EveryActionLeavesWhatItsKeysLeave) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataRun pointer;
        DataRun keys;
        EXPECT_EQ(pointer.run.run(c.options, c.pointerScript), 0) << pointer.run.standardError();
        EXPECT_EQ(keys.run.run(c.options, c.keyScript), 0) << keys.run.standardError();
        const int snapshots = keys.run.snapshotCount();
        EXPECT_EQ(pointer.run.snapshotCount(), snapshots);
        if (pointer.run.snapshotCount() != snapshots) continue;
        for (int n = 1; n <= snapshots; ++n) {
            SCOPED_TRACE(n);
            char name[16];
            for (const char* extension : {"vram", "png"}) {
                std::snprintf(name, sizeof name, "%03d.%s", n, extension);
                expectSameFile(pointer.run.outDirectory() / name, keys.run.outDirectory() / name);
            }
        }
        EXPECT_EQ(pointer.run.traceLines(), keys.run.traceLines());
        EXPECT_EQ(pointer.run.soundLines(), keys.run.soundLines());
    }
}

}  // namespace
