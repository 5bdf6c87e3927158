/*
 * Tests for reading input on a screen. commandFor turns a character and scan code pair into a
 * KeyCommand. readInput takes queued keys before pointer events and turns pointer events into
 * commands through an optional PointerMap. waitKey pauses, polls the host until a key or a click
 * arrives, then empties both queues. MachineFixture's host runs each queued input callback at one
 * poll and records every pause as a string, so the tests compare the exact sequence of pauses.
 */
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/scan_codes.h"
#include "screen/key_reading.h"
#include "tests/support/test_host.h"

using namespace screen;

namespace {

namespace scanCode = platform::scanCode;

// The table shows that commands are not unique. Shift+Tab and End both give 15, and Ctrl+A and Up
// both give 1, so a screen cannot tell these keys apart by command. Ctrl+N and Ctrl+Y get commands
// of their own, 240 and 241. Shift+F1 comes back as its own scan code 0x54, and printable
// characters, including the code-page byte for ě, come back as themselves.
TEST(KeyCommand, EveryEntryMapsAsTheKeyTableSays) {
    struct Case {
        const char* key;
        std::uint8_t character, scan;
        KeyCommand command;
    };
    const Case cases[] = {
        {"Up", 0, 0x48, 1},        {"Down", 0, 0x50, 2},       {"Left", 0, 0x4B, 3},      {"Right", 0, 0x4D, 4},
        {"PgUp", 0, 0x49, 5},      {"PgDn", 0, 0x51, 6},       {"Home", 0, 0x47, 14},     {"End", 0, 0x4F, 15},
        {"F1", 0, 0x3B, 16},       {"F7", 0, 0x41, 22},        {"F10", 0, 0x44, 25},      {"Ins", 0, 0x52, 28},
        {"Del", 0, 0x53, 29},      {"Shift+Tab", 0, 0x0F, 15}, {"Alt+X", 0, 0x2D, 45},    {"Shift+F1", 0, 0x54, 0x54},
        {"Ctrl+N", 14, 0x31, 240}, {"Ctrl+Y", 25, 0x15, 241},  {"Ctrl+A", 1, 0x1E, 1},    {"Ctrl+O", 15, 0x18, 15},
        {"Enter", 13, 0x1C, 13},   {"Esc", 27, 0x01, 27},      {"Backspace", 8, 0x0E, 8}, {"Tab", 9, 0x0F, 9},
        {"a", 'a', 0x1E, 'a'},     {"ě", 0x88, 0x03, 0x88},
    };
    for (const Case& c : cases) {
        // Names the failing row, since every case runs inside one test.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(commandFor(c.character, c.scan), c.command);
    }
}

TEST(KeyReading, ReadInputTakesTheNextEntry) {
    testing_support::MachineFixture machine;
    platform::deliverKey({scanCode::n, 'n', false});
    platform::deliverKey({scanCode::end, 0, false});
    // With no map, entries come out in the order they were delivered: a printable key gives its
    // character as the command, and End gives command::end.
    EXPECT_EQ(readInput(nullptr).command, 'n');
    EXPECT_EQ(readInput(nullptr).command, command::end);
}

TEST(KeyReading, WaitKeyPollsTakesOneKeyAndEmptiesTheQueue) {
    testing_support::MachineFixture machine;
    // Each callback runs at one poll. The first delivers nothing and so costs one polling pause.
    // The second delivers ten keys, of which waitKey takes one and flushes the other nine.
    machine.host.inputs.push_back([] {});  // the first poll finds nothing
    machine.host.inputs.push_back([] {
        for (int i = 0; i < 10; ++i) platform::deliverKey({scanCode::a, 'a', false});
    });
    waitKey();
    EXPECT_EQ(platform::queuedKeyCount(), 0);
    // The polling step's pause is the one a host may end early when input arrives.
    EXPECT_EQ(machine.host.events, (std::vector<std::string>{"pause 5", "pause up to 100", "pause 200"}));
}

// The first poll delivers only a wheel turn and a press flagged as a double-click tail, and
// neither ends the wait. The plain left press on the third poll does end it, and the key and right
// press queued after it are flushed too.
TEST(KeyReading, WaitKeyEndsOnAClickAndPassesOverWheelAndDoubleClickTails) {
    using platform::PointerAction;
    testing_support::MachineFixture machine;
    machine.host.inputs.push_back([] {
        platform::deliverPointer({PointerAction::wheelDown, false, 3, 3});
        platform::deliverPointer({PointerAction::leftPress, true, 3, 3});
    });
    machine.host.inputs.push_back([] {});
    machine.host.inputs.push_back([] {
        platform::deliverPointer({PointerAction::leftPress, false, 3, 3});
        platform::deliverKey({scanCode::a, 'a', false});
        platform::deliverPointer({PointerAction::rightPress, false, 3, 3});
    });
    waitKey();
    // The events that are no key were passed over, the next look found nothing:
    // one polling pause, then the click.
    EXPECT_EQ(machine.host.events, (std::vector<std::string>{"pause 5", "pause up to 100", "pause 200"}));
    EXPECT_EQ(platform::queuedKeyCount(), 0);
    EXPECT_EQ(platform::queuedPointerEventCount(), 0);
}

// A screen's map turns pointer events into commands; those it makes nothing
// of are passed over, and keys come first.
TEST(KeyReading, ReadInputMapsPointerEventsAndPassesOverTheRest) {
    using platform::PointerAction;
    testing_support::MachineFixture machine;
    // Example: a left press at x 7, y 9 gives command::point with the value 7*100+9 = 709. The
    // empty Input returned for anything else is what makes readInput pass over the wheel event.
    const PointerMap map = [](const platform::PointerEvent& event) -> Input {
        if (event.action == PointerAction::leftPress) return {command::point, event.x * 100 + event.y};
        return {};
    };
    platform::deliverPointer({PointerAction::wheelUp, false, 1, 1});
    platform::deliverPointer({PointerAction::leftPress, false, 7, 9});
    platform::deliverKey({scanCode::enter, 13, false});
    // The Enter key was delivered after both pointer events, yet it comes out first.
    EXPECT_EQ(readInput(map), (Input{command::enter, 0}));
    EXPECT_EQ(readInput(map), (Input{command::point, 709}));
    platform::deliverPointer({PointerAction::leftPress, false, 7, 9});
    // The left press still queued cannot be mapped, so readInput drops it and polls; this callback
    // then supplies the Esc that ends the read.
    machine.host.inputs.push_back([] { platform::deliverKey({scanCode::escape, 27, false}); });
    EXPECT_EQ(readInput(nullptr), (Input{command::escape, 0}));  // without a map every pointer event is passed over
    EXPECT_EQ(platform::queuedPointerEventCount(), 0);
}

// A key queued before the call means waitKey never polls, so the polling pause is missing between
// the 5 and 200 pauses.
TEST(KeyReading, AKeyAlreadyWaitingEndsWaitKeyAfterItsFirstPause) {
    testing_support::MachineFixture machine;
    platform::deliverKey({scanCode::a, 'a', false});
    waitKey();
    EXPECT_EQ(machine.host.events, (std::vector<std::string>{"pause 5", "pause 200"}));
    EXPECT_EQ(machine.host.polls, 0);
}

}  // namespace
