#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "screen/key_reading.h"
#include "tests/support/test_host.h"

using namespace screen;

namespace {

namespace scanCode = platform::scanCode;

TEST(KeyCommand, EveryEntryMapsAsTheKeyTableSays) {
    struct Case {
        const char* key;
        std::uint8_t character, scan;
        KeyCommand command;
    };
    const Case cases[] = {
        {"Up", 0, 0x48, 1},        {"Down", 0, 0x50, 2},     {"Left", 0, 0x4B, 3},    {"Right", 0, 0x4D, 4},
        {"PgUp", 0, 0x49, 5},      {"PgDn", 0, 0x51, 6},     {"Home", 0, 0x47, 14},   {"End", 0, 0x4F, 15},
        {"F1", 0, 0x3B, 16},       {"F7", 0, 0x41, 22},      {"F10", 0, 0x44, 25},    {"Ins", 0, 0x52, 28},
        {"Del", 0, 0x53, 29},      {"Shift+Tab", 0, 0x0F, 15}, {"Alt+X", 0, 0x2D, 45}, {"Shift+F1", 0, 0x54, 0x54},
        {"Ctrl+N", 14, 0x31, 240}, {"Ctrl+Y", 25, 0x15, 241}, {"Ctrl+A", 1, 0x1E, 1},  {"Ctrl+O", 15, 0x18, 15},
        {"Enter", 13, 0x1C, 13},   {"Esc", 27, 0x01, 27},    {"Backspace", 8, 0x0E, 8}, {"Tab", 9, 0x0F, 9},
        {"a", 'a', 0x1E, 'a'},     {"ě", 0x88, 0x03, 0x88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(commandFor(c.character, c.scan), c.command);
    }
}

TEST(KeyReading, ReadCommandTakesTheNextEntry) {
    testing_support::MachineFixture machine;
    platform::deliverKey({scanCode::n, 'n', false});
    platform::deliverKey({scanCode::end, 0, false});
    EXPECT_EQ(readCommand(), 'n');
    EXPECT_EQ(readCommand(), command::end);
}

TEST(KeyReading, WaitKeyPollsTakesOneKeyAndEmptiesTheQueue) {
    testing_support::MachineFixture machine;
    machine.host.inputs.push_back([] {});  // the first poll finds nothing
    machine.host.inputs.push_back([] {
        for (int i = 0; i < 10; ++i) platform::deliverKey({scanCode::a, 'a', false});
    });
    waitKey();
    EXPECT_EQ(platform::queuedKeyCount(), 0);
    EXPECT_EQ(machine.host.events, (std::vector<std::string>{"pause 5", "pause 100", "pause 200"}));
}

TEST(KeyReading, AKeyAlreadyWaitingEndsWaitKeyAfterItsFirstPause) {
    testing_support::MachineFixture machine;
    platform::deliverKey({scanCode::a, 'a', false});
    waitKey();
    EXPECT_EQ(machine.host.events, (std::vector<std::string>{"pause 5", "pause 200"}));
    EXPECT_EQ(machine.host.polls, 0);
}

}  // namespace
