// The headless host inside the test process: how a key script reaches the
// virtual PC, and what goes to the sound and trace logs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/graphics_driver.h"
#include "graphics/graphics_system.h"
#include "graphics/shapes.h"
#include "host/headless/headless_host.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/sound.h"

namespace {

// start() requires the script to parse without error. It then gives the host an empty snapshot
// writer and two log files in the temporary directory, named with the process id. TearDown deletes
// both files.
class HeadlessHostTest : public ::testing::Test {
protected:
    void start(const std::string& keys) {
        headless::KeyScript script = headless::parseKeyScript(keys);
        ASSERT_EQ(script.error, "");
        host = std::make_unique<headless::HeadlessHost>(std::move(script), headless::SnapshotWriter(""),
                                                        open(tracePath), open(soundPath));
        platform::startMachine({}, *host);
    }
    headless::OutputFile open(const std::filesystem::path& path) {
        return headless::OutputFile(std::fopen(path.c_str(), "w"));
    }
    std::vector<std::string> lines(const std::filesystem::path& path) {
        // Destroying the host first makes everything it wrote readable from the file.
        host.reset();  // closes the logs
        std::ifstream in(path);
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
    void TearDown() override {
        std::filesystem::remove(tracePath);
        std::filesystem::remove(soundPath);
    }

    std::filesystem::path tracePath =
        std::filesystem::temp_directory_path() / ("elemarium-trace-" + std::to_string(::getpid()));
    std::filesystem::path soundPath =
        std::filesystem::temp_directory_path() / ("elemarium-sound-" + std::to_string(::getpid()));
    std::unique_ptr<headless::HeadlessHost> host;
};

// Each entry is a character and scan-code pair. Ctrl+A gives character 1, while arrows, function
// keys, Alt+X and Ctrl+2 give character 0. Shift+1 gives '!' whichever shift is held, and
// LShift+Tab gives 0 with the Tab scan code.
TEST_F(HeadlessHostTest, ScriptKeysArriveAsBiosEntries) {
    start("Enter Esc Up F1 F10 Ctrl+A Alt+X Q LShift+RShift+1 RShift+1 Ctrl+2 Backspace Tab LShift+Tab Dead Del");
    const platform::KeyEntry expected[] = {
        {13, 0x1C},  {27, 0x01},  {0, 0x48}, {0, 0x3B}, {0, 0x44}, {1, 0x1E}, {0, 0x2D},   {'Q', 0x10},
        {'!', 0x02}, {'!', 0x02}, {0, 0x03}, {8, 0x0E}, {9, 0x0F}, {0, 0x0F}, {'=', 0x0D}, {0, 0x53},
    };
    for (const platform::KeyEntry& entry : expected) {
        SCOPED_TRACE(testing::Message() << int(entry.character) << "/" << int(entry.scan));
        EXPECT_EQ(platform::readKey(), entry);
    }
    EXPECT_FALSE(platform::leftShiftHeld());  // modifiers are released after each key
}

// Outside brackets, only one step is fed per wait, so just "a" is queued at first. Reading it
// feeds the bracketed group, which queues b, c and d together.
TEST_F(HeadlessHostTest, OneStepIsFedPerWaitAndBracketsQueueAtOnce) {
    start("a [ b c d ] e");
    EXPECT_TRUE(platform::inputWaiting());
    EXPECT_EQ(platform::queuedKeyCount(), 1);
    platform::readKey();
    EXPECT_TRUE(platform::inputWaiting());
    EXPECT_EQ(platform::queuedKeyCount(), 3);
}

// The 17 letters arrive in one group. Keys beyond the queue's capacity are dropped, and the sound
// log gets "bell" lines for them.
TEST_F(HeadlessHostTest, TypeAheadBeyondTheQueueIsLostWithABeep) {
    start("[ \"abcdefghijklmnopq\" ]");
    EXPECT_TRUE(platform::inputWaiting());
    EXPECT_EQ(platform::queuedKeyCount(), platform::keyQueueCapacity);
    EXPECT_EQ(lines(soundPath), (std::vector<std::string>{"bell", "bell"}));
}

// Only pauses advance virtual time: 150 + 60000 = 60150 ms. Tone, silence and bell add none.
TEST_F(HeadlessHostTest, SoundEventsAndPausesAreLoggedAndCostNoWallTime) {
    start("");
    platform::tone(900);
    platform::pauseMs(150);
    platform::silence();
    platform::bell();
    platform::pauseMs(60000);
    EXPECT_EQ(host->virtualTimeMs(), 60150u);
    EXPECT_EQ(lines(soundPath), (std::vector<std::string>{"tone 900", "pause 150", "silence", "bell", "pause 60000"}));
}

// The headless host receives the start's "init" and the circle in the default colour 15. The final
// reset adds no line.
TEST_F(HeadlessHostTest, GraphicsOperationsGoToTheTrace) {
    start("");
    graphics::resetGraphics();
    graphics::registerGraphicsDriver();
    graphics::startGraphics(graphics::DriverRequest::detect);
    graphics::circle(95, 80, 20);
    graphics::resetGraphics();
    EXPECT_EQ(lines(tracePath), (std::vector<std::string>{"init", "circle 95 80 20 15"}));
}

}  // namespace
