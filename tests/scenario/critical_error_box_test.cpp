// A device fault during a file operation, as a user meets it through the
// headless host: the Czech error box, its buttons, and the program going on
// as after any failed operation.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/scenario/headless_run.h"

namespace {

using scenario::HeadlessRun;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

const std::vector<std::string> alarm{"tone 900", "pause 150", "tone 1500", "pause 150",
                                     "tone 900", "pause 150", "silence"};

bool soundsAlarm(const HeadlessRun& run) {
    const std::vector<std::string> lines = run.soundLines();
    return std::search(lines.begin(), lines.end(), alarm.begin(), alarm.end()) != lines.end();
}

class CriticalErrorScenario : public ::testing::Test {
protected:
    CriticalErrorScenario() {
        std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
    }
    HeadlessRun run;
};

// The periodic table's Enter reads the element data file in text mode: a
// read fault there shows the box over the text screen.
TEST_F(CriticalErrorScenario, AReadFaultShowsTheDialogAndTheTableComesBack) {
    ASSERT_EQ(run.run({"--device-error", "read:11:C"}, "P Enter snap o snap Esc Q"), 0);
    EXPECT_TRUE(soundsAlarm(run));
    EXPECT_EQ(run.cell(1, 19, 7).character, 0xD2);  // the close box
    EXPECT_EQ(run.charactersAt(1, 21, 7, 41), std::string(17, ' ') + "Chyba !" + std::string(17, ' '));
    EXPECT_EQ(run.cell(1, 21, 7).attribute, 0x70);
    EXPECT_EQ(run.charactersAt(1, 32, 9, 17), "Chyba na disku C:");
    EXPECT_EQ(run.charactersAt(1, 28, 11, 18), "      Chybn\x82 \x87ten\xA1");
    EXPECT_EQ(run.charactersAt(1, 26, 13, 8), "Opakovat");
    EXPECT_EQ(run.cell(1, 26, 13).attribute, 0x0F);
    // The lookup failed as an ordinary failure: back in the graphics table.
    EXPECT_FALSE(run.snapshotExists(2, "vram"));
    EXPECT_TRUE(run.snapshotExists(2, "png"));
}

// The element data file is opened while the table is still on the graphics
// screen; after the box the failed open shows the missing-file warning.
TEST_F(CriticalErrorScenario, AFailedOpenEndsInTheMissingFileWarning) {
    ASSERT_EQ(run.run({"--device-error", "open:2:A"}, "P Enter o snap Space Esc Q"), 0);
    EXPECT_TRUE(soundsAlarm(run));
    EXPECT_EQ(run.charactersAt(1, 24, 12, 27), "        PRVKYUS.DAT  not   ");
}

TEST_F(CriticalErrorScenario, ThePlainDisplayShowsThePlainBoxOnTheNthRead) {
    ASSERT_EQ(run.run({"--device-error", "read:11:C:2", "--", "-"}, "P Enter Space Right Enter snap I Esc Q"), 0);
    EXPECT_EQ(run.cell(1, 19, 7).character, 0xDA);
    EXPECT_EQ(run.charactersAt(1, 36, 7, 11), "  Chyba !  ");
    EXPECT_EQ(run.charactersAt(1, 28, 11, 18), "      Chybne cteni");
    EXPECT_EQ(run.charactersAt(1, 25, 13, 33), " Opakovat    Zrusit    Ignorovat ");
}

}  // namespace
