// The headless host as its users drive it: key scripts in, snapshots and
// exit status out.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/scenario/headless_run.h"
#include "tests/support/standard_colours.h"

namespace {

using scenario::HeadlessRun;

// A PNG file decoded to RGB pixels, whatever form the file keeps them in.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgb;
    // The pixel at (x, y) as RRGGBB.
    std::string colourAt(int x, int y) const {
        const std::size_t at = static_cast<std::size_t>((y * width + x) * 3);
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", rgb[at], rgb[at + 1], rgb[at + 2]);
        return text;
    }
};

DecodedImage decodePng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    return {static_cast<int>(image.width), static_cast<int>(image.height), rgb};
}

std::string standardColour(int colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X",
                  static_cast<unsigned>(testing_support::standardColours[static_cast<std::size_t>(colour)]));
    return text;
}

TEST(HeadlessHost, SnapshotsAreNumberedAndTheEndOfTheRunWritesOneToo) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "snap Down snap Q"), 0);
    EXPECT_EQ(run.snapshotCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(std::filesystem::file_size(run.outDirectory() / ("00" + std::to_string(n) + ".vram")), 4000u);
        ASSERT_EQ(run.textRows(n).size(), 25u);
    }
    // The vram dump holds character then attribute for each cell.
    EXPECT_EQ(run.cell(1, 1, 1).character, 0xB0);
    EXPECT_EQ(run.cell(1, 1, 1).attribute, 0x07);
    // The text dump decodes through code page 437 while the standard glyphs show.
    EXPECT_EQ(run.textRows(1)[0].substr(0, 3), "\u2591");
}

TEST(HeadlessHost, AnExhaustedScriptEndsTheRunWithStatusZero) {
    HeadlessRun run;
    EXPECT_EQ(run.run({}, "Down Up"), 0);
    EXPECT_EQ(run.standardError(), "");
    EXPECT_EQ(run.snapshotCount(), 1);
}

void writeFile(const std::filesystem::path& path, const char* text) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    std::fclose(file);
}

// Started without --data-dir, the host reads the user's own files where it
// was started, and otherwise the build tree's (here) or the installed ones.
TEST(HeadlessHost, FindsTheDataFilesAsTheDesktopProgramDoes) {
    HeadlessRun found;
    found.setLauncher({"env", "-C", found.workDirectory().string()});
    ASSERT_EQ(found.runRaw({"--out", found.outDirectory().string(), "--keys", "f snap"}), 0);
    EXPECT_EQ(found.standardError(), "");
    EXPECT_EQ(found.charactersAt(1, 10, 6, 9), "1-butanol");

    HeadlessRun own;
    writeFile(own.workDirectory() / "vzorceus.ndx", "my own substance\r\n");
    own.setLauncher({"env", "-C", own.workDirectory().string()});
    ASSERT_EQ(own.runRaw({"--out", own.outDirectory().string(), "--keys", "f snap"}), 0);
    EXPECT_EQ(own.charactersAt(1, 10, 6, 16), "my own substance");
}

// Where a run would go wrong without a word, the host says so on standard
// error; a key script's mistake is named by its line and column.
TEST(HeadlessHost, SaysWhereARunGoesWrong) {
    HeadlessRun run;
    const std::string work = run.workDirectory().string();
    writeFile(run.workDirectory() / "typo.keys", "Down\n  Up Hyper\n");
    writeFile(run.workDirectory() / "quote.keys", "Down\n\n[ Up \"caf\n");
    writeFile(run.workDirectory() / "group.keys", "Down\n  [ Up\nDown\n");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{"--cwd", work, "--keys", "snap q"},
         0,
         "elemarium-headless: warning: the script snaps, but no snapshot is written without --out DIR\n"},
        {{"--cwd", work, "--keys", "Down q"}, 0, ""},
        {{"--cwd", work, "--keys", "Down\nUp\tCtrl+"},
         2,
         "elemarium-headless: key script: line 2, column 4: unknown key name: Ctrl+\n"},
        {{"--cwd", work, "--keys-file", work + "/typo.keys"},
         2,
         "elemarium-headless: key file " + work + "/typo.keys: line 2, column 6: unknown key name: Hyper\n"},
        {{"--cwd", work, "--keys-file", work + "/quote.keys"},
         2,
         "elemarium-headless: key file " + work + "/quote.keys: line 3, column 6: unterminated quoted text\n"},
        {{"--cwd", work, "--keys-file", work + "/group.keys"},
         2,
         "elemarium-headless: key file " + work + "/group.keys: line 2, column 3: [ without ]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.runRaw(c.arguments), c.status);
        EXPECT_EQ(run.standardError(), c.message);
    }
}

// A host with no data files anywhere near it, started where there are none:
// it says so, and the program runs on to say that the files are missing.
TEST(HeadlessHost, SaysWhenItFindsNoDataFiles) {
    HeadlessRun run;
    const std::filesystem::path alone = run.workDirectory() / "alone" / "elemarium-headless";
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(ELEMARIUM_HEADLESS_PATH, alone);
    run.setProgram(alone.string());
    run.setLauncher({"env", "-C", run.workDirectory().string()});
    ASSERT_EQ(run.runRaw({"--out", run.outDirectory().string(), "--keys", "f snap"}), 0);
    EXPECT_EQ(run.standardError(),
              "elemarium-headless: warning: no data files (prvkyus.dat, vzorceus.ndx) here or installed; the "
              "program will say they are missing (give --data-dir DIR)\n");
    EXPECT_NE(run.textRows(1)[11].find("VZORCEUS.NDX not"), std::string::npos) << run.textRows(1)[11];
}

TEST(HeadlessHost, KeysFileAndWorkingDirectory) {
    HeadlessRun run;
    const auto script = run.workDirectory() / "script.keys";
    {
        std::FILE* file = std::fopen(script.c_str(), "w");
        std::fputs("Down\nDown\nsnap\nEsc\n", file);
        std::fclose(file);
    }
    EXPECT_EQ(run.runRaw({"--cwd", run.workDirectory().string(), "--keys-file", script.string(), "--out",
                          run.outDirectory().string()}),
              0);
    EXPECT_EQ(run.charactersAt(1, 25, 10, 4), "Info");
    EXPECT_EQ(run.cell(1, 25, 10).attribute, 0x0F);
}

TEST(HeadlessHost, OtherAdaptersShowOtherTextHeights) {
    HeadlessRun ega;
    ASSERT_EQ(ega.run({"--adapter", "ega"}, ""), 0);
    const std::string png = scenario::readFile(ega.outDirectory() / "001.png");
    ASSERT_GT(png.size(), 24u);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(png[i])); };
    EXPECT_EQ((byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19), 640u);
    EXPECT_EQ((byte(20) << 24) | (byte(21) << 16) | (byte(22) << 8) | byte(23), 350u);
}

// The snapshot's picture of a known text screen, decoded back: colours and
// where they stand, 8 x 16 pixels a cell.
TEST(HeadlessHost, ThePngShowsTheScreensColoursWhereItsCellsAre) {
    HeadlessRun run;
    std::filesystem::copy_file(std::filesystem::path(ELEMARIUM_DATA_DIR) / "vzorceus.ndx",
                               run.workDirectory() / "vzorceus.ndx");
    ASSERT_EQ(run.run({}, "f F7 \"xylophone\" Enter snap"), 0);
    const DecodedImage image = decodePng(run.outDirectory() / "001.png");
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    // Top left: the desktop pattern's dot grid, light grey dots (0x11 on its first row) on black.
    EXPECT_EQ(image.colourAt(0, 0), standardColour(0));
    EXPECT_EQ(image.colourAt(3, 0), standardColour(7));
    EXPECT_EQ(image.colourAt(7, 0), standardColour(7));
    EXPECT_EQ(image.colourAt(3, 1), standardColour(0));
    // The inside of the warning box, yellow on red: columns 23 to 57 of rows 11 to 13.
    EXPECT_EQ(image.colourAt(22 * 8, 10 * 16), standardColour(4));
    EXPECT_EQ(image.colourAt(57 * 8 - 1, 12 * 16 + 15), standardColour(4));
    // Its title bar on row 10 is black on light grey.
    EXPECT_EQ(image.colourAt(21 * 8, 9 * 16), standardColour(7));
    // The press-any-key prompt, black on cyan, to the last cell of row 25.
    EXPECT_EQ(image.colourAt(639, 399), standardColour(3));
    EXPECT_EQ(image.colourAt(0, 24 * 16), standardColour(3));
}

TEST(HeadlessHost, HelpAndVersionGoToStandardOutputWithStatusZero) {
    HeadlessRun help;
    EXPECT_EQ(help.runRaw({"--help"}), 0);
    EXPECT_EQ(help.standardOutput().rfind("Usage: elemarium-headless ", 0), 0u) << help.standardOutput();
    EXPECT_NE(help.standardOutput().find("--data-dir DIR"), std::string::npos);
    EXPECT_EQ(help.standardError(), "");
    EXPECT_EQ(help.snapshotCount(), 0);  // the program did not run
    HeadlessRun version;
    EXPECT_EQ(version.runRaw({"--version", "--mono"}), 0);
    EXPECT_EQ(version.standardOutput().rfind("elemarium-headless 2.", 0), 0u) << version.standardOutput();
}

TEST(HeadlessHost, BadUsageNamesTheProblemWithStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--frobnicate"},
         "elemarium-headless: unknown option: --frobnicate\nTry 'elemarium-headless --help' for more information.\n"},
        {{"--keys", "Up Hyper"}, "elemarium-headless: key script: line 1, column 4: unknown key name: Hyper\n"},
        {{"--keys-file", "/nonexistent/keys"}, "elemarium-headless: cannot read key file /nonexistent/keys\n"},
        {{"--out", "/proc/version"}, "elemarium-headless: cannot write snapshots into /proc/version\n"},
        {{"--trace", "/nonexistent/trace"}, "elemarium-headless: cannot write trace file /nonexistent/trace\n"},
        {{"--adapter", "mda"},
         "elemarium-headless: unknown adapter: mda (vga, mcga, ega or cga)\nTry 'elemarium-headless --help' for more "
         "information.\n"},
        {{"--cwd", "/nonexistent"}, "elemarium-headless: no data directory /nonexistent\n"},
        {{"--data-dir", "/nonexistent"}, "elemarium-headless: no data directory /nonexistent\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        HeadlessRun run;
        EXPECT_EQ(run.runRaw(c.arguments), 2);
        EXPECT_EQ(run.standardError(), c.message);
    }
}

}  // namespace
