// The headless host as its users drive it: key scripts in, snapshots and
// exit status out.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scenario/headless_run.h"

namespace {

using scenario::HeadlessRun;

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
    EXPECT_EQ(run.standardError(), "script exhausted\n");
    EXPECT_EQ(run.snapshotCount(), 1);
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

TEST(HeadlessHost, BadUsageNamesTheProblemWithStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "elemarium-headless: unknown option: --frobnicate\n"},
        {{"--keys", "Up Hyper"}, "elemarium-headless: key script: unknown key name: Hyper\n"},
        {{"--keys-file", "/nonexistent/keys"}, "elemarium-headless: cannot read key file /nonexistent/keys\n"},
        {{"--out", "/proc/version"}, "elemarium-headless: cannot write snapshots into /proc/version\n"},
        {{"--trace", "/nonexistent/trace"}, "elemarium-headless: cannot write trace file /nonexistent/trace\n"},
        {{"--adapter", "mda"}, "elemarium-headless: unknown adapter: mda (vga, mcga, ega or cga)\n"},
        {{"--cwd", "/nonexistent"}, "elemarium-headless: cannot change to directory /nonexistent\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        HeadlessRun run;
        EXPECT_EQ(run.runRaw(c.arguments), 2);
        EXPECT_EQ(run.standardError(), c.message);
    }
}

}  // namespace
