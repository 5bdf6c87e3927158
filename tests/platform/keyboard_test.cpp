/*
 * Checks the keyboard layer. biosEntry turns a scan code, the character the layout printed and the
 * held modifiers into the entry to queue, or into none. The KeyboardTest cases drive deliverKey,
 * readKey, the queue counters and the key hook against a MachineFixture whose host supplies
 * scripted inputs. Each press is a down event followed by an up event, and only the down event is
 * expected to queue an entry. A read that finds the queue empty pulls the next scripted lambda
 * from machine.host.inputs, so a test pushes its lambdas before it reads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/scan_codes.h"
#include "tests/support/test_host.h"
#include "tests/support/test_names.h"

using namespace platform;

namespace {

namespace scanCode = platform::scanCode;

// One row of the table: key labels the row both in the trace and, through caseName, in the
// generated test name, and expected is nullopt where the press must make no entry at all.
struct BiosCase {
    const char* key;
    std::uint8_t scan;
    std::uint8_t printed;
    Modifiers modifiers;
    std::optional<KeyEntry> expected;
};

// Lets gtest print a failing parameter by its label instead of as a byte dump.
void PrintTo(const BiosCase& c, std::ostream* out) { *out << c.key; }

class BiosEntryTest : public ::testing::TestWithParam<BiosCase> {};

TEST_P(BiosEntryTest, MatchesThePcConventions) {
    const BiosCase& c = GetParam();
    SCOPED_TRACE(c.key);
    EXPECT_EQ(biosEntry(c.scan, c.printed, c.modifiers), c.expected);
}

// Modifiers is filled in the order shift, ctrl, alt, as the three single-key constants show.
constexpr Modifiers plain{};
constexpr Modifiers shift{true, false, false};
constexpr Modifiers ctrl{false, true, false};
constexpr Modifiers alt{false, false, true};

// Plain keys keep their character and scan code. Ctrl on a letter gives the letter's place in the
// alphabet, so Ctrl+A gives 1, Ctrl+N 14 and Ctrl+Z 26, and the scan code is kept. Some
// combinations keep a zero character and change the scan code, as Shift+F1 turns 0x3B into 0x54.
// Combinations with no entry, such as Ctrl+1 or a modifier alone, give nullopt, and a layout's
// high byte passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Keys, BiosEntryTest,
    ::testing::Values(
        BiosCase{"Enter", 0x1C, 13, plain, KeyEntry{13, 0x1C}}, BiosCase{"Esc", 0x01, 27, plain, KeyEntry{27, 0x01}},
        BiosCase{"Up", 0x48, 0, plain, KeyEntry{0, 0x48}}, BiosCase{"F1", 0x3B, 0, plain, KeyEntry{0, 0x3B}},
        BiosCase{"F7", 0x41, 0, plain, KeyEntry{0, 0x41}}, BiosCase{"Shift+F1", 0x3B, 0, shift, KeyEntry{0, 0x54}},
        BiosCase{"Shift+Tab", 0x0F, 0, shift, KeyEntry{0, 0x0F}},
        BiosCase{"Backspace", 0x0E, 8, plain, KeyEntry{8, 0x0E}}, BiosCase{"a", 0x1E, 'a', plain, KeyEntry{'a', 0x1E}},
        BiosCase{"A", 0x1E, 'A', shift, KeyEntry{'A', 0x1E}}, BiosCase{"Ctrl+A", 0x1E, 'a', ctrl, KeyEntry{1, 0x1E}},
        BiosCase{"Ctrl+N", 0x31, 'n', ctrl, KeyEntry{14, 0x31}},
        BiosCase{"Ctrl+Y", 0x15, 'y', ctrl, KeyEntry{25, 0x15}},
        BiosCase{"Ctrl+Z", 0x2C, 'z', ctrl, KeyEntry{26, 0x2C}}, BiosCase{"Ctrl+2", 0x03, '2', ctrl, KeyEntry{0, 0x03}},
        BiosCase{"Ctrl+1", 0x02, '1', ctrl, std::nullopt}, BiosCase{"Ctrl+Enter", 0x1C, 13, ctrl, KeyEntry{10, 0x1C}},
        BiosCase{"Ctrl+Left", 0x4B, 0, ctrl, KeyEntry{0, 0x73}}, BiosCase{"Alt+X", 0x2D, 'x', alt, KeyEntry{0, 0x2D}},
        BiosCase{"Alt+1", 0x02, '1', alt, KeyEntry{0, 0x78}},
        BiosCase{"Alt+= (the dead key)", 0x0D, '=', alt, KeyEntry{0, 0x83}},
        BiosCase{"Left Shift alone", 0x2A, 0, shift, std::nullopt}, BiosCase{"Ctrl alone", 0x1D, 0, ctrl, std::nullopt},
        BiosCase{"Czech layout letter", 0x03, 0x88, plain, KeyEntry{0x88, 0x03}}),
    [](const ::testing::TestParamInfo<BiosCase>& param) { return testing_support::caseName(param.param.key); });

class KeyboardTest : public ::testing::Test {
protected:
    // The release carries printed 0, so an entry's character must come from the down event.
    void press(std::uint8_t scan, std::uint8_t printed = 0) {
        deliverKey({scan, printed, false});
        deliverKey({scan, 0, true});
    }
    testing_support::MachineFixture machine;
};

TEST_F(KeyboardTest, EntriesComeOutInTheOrderTyped) {
    press(0x1E, 'a');
    press(0x48);
    press(0x1C, 13);
    // Three down-and-up pairs leave exactly three entries, which shows that releases queue
    // nothing.
    EXPECT_EQ(queuedKeyCount(), 3);
    EXPECT_EQ(readKey(), (KeyEntry{'a', 0x1E}));
    EXPECT_EQ(readKey(), (KeyEntry{0, 0x48}));
    EXPECT_EQ(readKey(), (KeyEntry{13, 0x1C}));
    EXPECT_EQ(queuedKeyCount(), 0);
}

// A pointer event waiting in its queue is no key: the read waits on for the
// next key and takes it, the pointer event still waiting for its reader.
TEST_F(KeyboardTest, ReadingAKeyWaitsPastAQueuedPointerEvent) {
    deliverPointer({PointerAction::leftPress, false, 3, 4});
    // The lambda runs only when readKey asks the host for input, so the key arrives while the read
    // is already waiting behind the pointer event.
    machine.host.inputs.push_back([this] { press(0x1E, 'a'); });
    EXPECT_EQ(readKey(), (KeyEntry{'a', 0x1E}));
    EXPECT_EQ(queuedPointerEventCount(), 1);
}

TEST_F(KeyboardTest, ShiftStatesFollowPressesAndReleases) {
    deliverKey({scanCode::leftShift, 0, false});
    EXPECT_TRUE(leftShiftHeld());
    EXPECT_FALSE(rightShiftHeld());
    deliverKey({scanCode::rightShift, 0, false});
    EXPECT_TRUE(rightShiftHeld());
    // Both Shift keys are held, so F1's entry takes the shifted scan code 0x54, as in the Shift+F1
    // table row.
    press(0x3B);  // F1 with Shift held
    EXPECT_EQ(readKey(), (KeyEntry{0, 0x54}));
    deliverKey({scanCode::leftShift, 0, true});
    deliverKey({scanCode::rightShift, 0, true});
    EXPECT_FALSE(leftShiftHeld());
    EXPECT_FALSE(rightShiftHeld());
    EXPECT_EQ(queuedKeyCount(), 0);  // Shift alone makes no entry
}

TEST_F(KeyboardTest, AFullQueueLosesTheKeyWithABeep) {
    // The loop overflows the queue by two presses. Each lost press must leave one "bell" in the
    // host's event log, and the queue stays at its capacity.
    for (int i = 0; i < keyQueueCapacity + 2; ++i) press(0x1E, 'a');
    EXPECT_EQ(queuedKeyCount(), keyQueueCapacity);
    EXPECT_EQ(std::count(machine.host.events.begin(), machine.host.events.end(), "bell"), 2);
}

TEST_F(KeyboardTest, FlushEmptiesTheQueue) {
    for (int i = 0; i < 10; ++i) press(0x1E, 'a');
    flushKeyQueue();
    EXPECT_EQ(queuedKeyCount(), 0);
}

TEST_F(KeyboardTest, WaitingAsksTheHostUntilAKeyArrives) {
    // The readKey call must ask the host twice: the first wait brings nothing, the second brings
    // Esc, and the emptied inputs list shows that both lambdas were used.
    machine.host.inputs.push_back([] {});  // a wait in which nothing is typed
    machine.host.inputs.push_back([this] { press(0x01, 27); });
    EXPECT_EQ(readKey(), (KeyEntry{27, 0x01}));
    EXPECT_TRUE(machine.host.inputs.empty());
}

TEST_F(KeyboardTest, PollingAnEmptyQueueGivesTheHostAChance) {
    machine.host.inputs.push_back([this] { press(0x50); });
    // With the queue empty, inputWaiting polls the host once, and that poll runs the pushed press.
    // The second call finds the entry already queued.
    EXPECT_TRUE(inputWaiting());
    EXPECT_EQ(machine.host.polls, 1);
    EXPECT_TRUE(inputWaiting());
    EXPECT_EQ(machine.host.polls, 1);  // a waiting key needs no poll
}

// A layer that swallows the "=" key and turns every "2" key into 0x88.
bool swallowEquals(const KeyEvent& press) { return press.scan == scanCode::equals; }
// changeTwo edits the finished entry in place, so it sees the final character and scan code.
// swallowEquals decides on the raw KeyEvent before any entry exists.
void changeTwo(KeyEntry& queued) {
    if (queued.scan == scanCode::digit2) queued.character = 0x88;
}
// setKeyHook keeps a pointer to this hook, so it lives at namespace scope and outlives the test
// body.
const KeyHook testHook{swallowEquals, changeTwo};

TEST_F(KeyboardTest, HookCanSwallowAPressOrChangeItsEntry) {
    setKeyHook(&testHook);
    press(scanCode::equals, '=');
    press(0x03, '2');
    deliverKey({scanCode::leftShift, 0, false});  // Shift presses reach the hook but make no entry
    deliverKey({scanCode::leftShift, 0, true});
    press(0x1E, 'a');
    // Of the presses, "=" is swallowed and the Shift pair makes no entry. That leaves the altered
    // "2" and the plain "a".
    ASSERT_EQ(queuedKeyCount(), 2);
    EXPECT_EQ(readKey(), (KeyEntry{0x88, 0x03}));
    EXPECT_EQ(readKey(), (KeyEntry{'a', 0x1E}));
    // With no hook, "=" queues again with its own character and scan code.
    setKeyHook(nullptr);
    press(scanCode::equals, '=');
    EXPECT_EQ(readKey(), (KeyEntry{'=', 0x0D}));
}

}  // namespace
