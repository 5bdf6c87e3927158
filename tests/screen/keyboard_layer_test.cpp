/*
 * Tests the keyboard layer that rewrites platform key entries while it is started. It applies a
 * Czech layout to the number row and the [ and ; keys, and uses the = key as a dead key. That key
 * gives an acute, or with Shift a caron or ring, on the next letter, and the characters are
 * produced as kamenickyByte codes. Each Step goes through perform as the host's press and release
 * entries, and drainQueue reads the translated entries back in order. The fixture resets and then
 * starts translation before each test and resets it afterwards, because this state is
 * program-wide.
 */
#include "screen/keyboard_layer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "screen/kamenicky.h"
#include "tests/support/code_page_literals.h"
#include "tests/support/test_host.h"
#include "tests/support/test_names.h"
#include "tests/support/utf8.h"

using platform::KeyEntry;

namespace {

namespace scanCode = platform::scanCode;

// One thing the user does: a key pressed and let go, or a key pressed or let
// go alone (for holding Shift or Ctrl, or releasing a key later). `printed`
// is what a US keyboard prints for the key with the Shift state of the
// moment; with Ctrl held the host reports nothing printed.
struct Step {
    // tap delivers both a press and a release, down only the press, and up only the release.
    enum class Kind { tap, down, up } kind;
    std::uint8_t scan;
    // Zero when Ctrl is held or for a bare release, as the host reports no printed character then.
    std::uint8_t printed;
};
// A whole key stroke: a press carrying the printed character, then its release.
constexpr Step tap(std::uint8_t scan, char printed) {
    return {Step::Kind::tap, scan, static_cast<std::uint8_t>(printed)};
}
// Defaults to printing nothing, which suits modifier keys such as Shift, Ctrl and Alt.
constexpr Step down(std::uint8_t scan, char printed = 0) {
    return {Step::Kind::down, scan, static_cast<std::uint8_t>(printed)};
}
constexpr Step up(std::uint8_t scan) { return {Step::Kind::up, scan, 0}; }

constexpr std::uint8_t leftShift = scanCode::leftShift, rightShift = scanCode::rightShift, ctrl = scanCode::ctrl,
                       alt = scanCode::alt;
// Unshifted, this key prints '='. With translation off it is queued as '=' with scan 0x0D, as the
// test with the layer switched off shows.
constexpr std::uint8_t deadKey = scanCode::equals;
constexpr Step leftShiftDown = down(leftShift), leftShiftUp = up(leftShift);
constexpr Step rightShiftDown = down(rightShift), rightShiftUp = up(rightShift);
constexpr Step ctrlDown = down(ctrl), ctrlUp = up(ctrl);
// The same physical key gives '=' or '+' depending on Shift. The layer is expected to use the held
// Shift key, not the printed character, to choose between acute and caron.
constexpr Step dead = tap(deadKey, '='), shiftedDead = tap(deadKey, '+');

// A press is delivered with its printed character and the release flag false, and a release is
// delivered with character 0 and the flag true. The layer sees releases too, which it needs in
// order to track the Shift keys.
void perform(const Step& step) {
    if (step.kind != Step::Kind::up) platform::deliverKey({step.scan, step.printed, false});
    if (step.kind != Step::Kind::down) platform::deliverKey({step.scan, 0, true});
}

// Lets expected entries be written as the letters they stand for instead of as code-page bytes.
constexpr std::uint8_t k(char32_t c) { return screen::kamenickyByte(c); }

// Reads until the queue is empty, so the comparison also catches any extra entry the layer queued.
std::vector<KeyEntry> drainQueue() {
    std::vector<KeyEntry> entries;
    while (platform::queuedKeyCount() > 0) entries.push_back(platform::readKey());
    return entries;
}

class KeyboardLayerTest : public ::testing::Test {
protected:
    // Reset comes first so that an accent or switch state left by an earlier test cannot leak in.
    // Translation is then started because most cases expect it on.
    KeyboardLayerTest() {
        screen::resetKeyTranslation();
        screen::startKeyTranslation();
    }
    // Resetting on exit also leaves translation switched off for whatever test runs next.
    ~KeyboardLayerTest() override { screen::resetKeyTranslation(); }
    void type(const std::vector<Step>& steps) {
        for (const Step& step : steps) perform(step);
    }
    testing_support::MachineFixture machine;
};

struct TypingCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<KeyEntry> entries;
};
// Makes gtest print the case's description instead of the bytes of its steps and entries.
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.what; }

class KeyboardLayerTyping : public KeyboardLayerTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(KeyboardLayerTyping, QueuesTheTranslatedEntries) {
    const TypingCase& c = GetParam();
    SCOPED_TRACE(c.what);
    type(c.steps);
    EXPECT_EQ(drainQueue(), c.entries);
}

// The parameter's description becomes the generated test name, converted by
// testing_support::caseName.
std::string caseName(const ::testing::TestParamInfo<TypingCase>& param) {
    return testing_support::caseName(param.param.what);
}

// Example: the dead key then e gives the acute form with e's own scan 0x12. Shift held on the dead
// key gives the caron. A letter with no such form, such as c with an acute, comes through
// unchanged. A non-letter key such as Enter, or a digit, uses up the accent and is queued as the
// host printed it. The layout then applies again from the next key on.
INSTANTIATE_TEST_SUITE_P(
    DeadKey, KeyboardLayerTyping,
    ::testing::Values(TypingCase{"dead key, e: acute", {dead, tap(scanCode::e, 'e')}, {{k(U'é'), 0x12}}},
                      TypingCase{"left Shift+dead key, e: caron",
                                 {leftShiftDown, shiftedDead, leftShiftUp, tap(scanCode::e, 'e')},
                                 {{k(U'ě'), 0x12}}},
                      TypingCase{"right Shift+dead key, e: caron",
                                 {rightShiftDown, shiftedDead, rightShiftUp, tap(scanCode::e, 'e')},
                                 {{k(U'ě'), 0x12}}},
                      TypingCase{"Shift+dead key, Shift+R: capital with caron",
                                 {leftShiftDown, shiftedDead, tap(scanCode::r, 'R'), leftShiftUp},
                                 {{k(U'Ř'), 0x13}}},
                      TypingCase{"dead key, Shift+E: capital with acute",
                                 {dead, rightShiftDown, tap(scanCode::e, 'E'), rightShiftUp},
                                 {{k(U'É'), 0x12}}},
                      TypingCase{"Shift+dead key, u: ring",
                                 {leftShiftDown, shiftedDead, leftShiftUp, tap(scanCode::u, 'u')},
                                 {{k(U'ů'), 0x16}}},
                      TypingCase{"dead key, c: c is its own acute", {dead, tap(scanCode::c, 'c')}, {{'c', 0x2E}}},
                      TypingCase{"Shift+dead key, a: a is its own caron",
                                 {leftShiftDown, shiftedDead, leftShiftUp, tap(scanCode::a, 'a')},
                                 {{'a', 0x1E}}},
                      TypingCase{"dead key, x: x, and the accent is spent",
                                 {dead, tap(scanCode::x, 'x'), tap(scanCode::e, 'e'), tap(scanCode::digit2, '2')},
                                 {{'x', 0x2D}, {'e', 0x12}, {k(U'ě'), 0x03}}},
                      TypingCase{"dead key, Enter: Enter, and the accent is spent",
                                 {dead, tap(scanCode::enter, '\r'), tap(scanCode::e, 'e')},
                                 {{13, 0x1C}, {'e', 0x12}}},
                      TypingCase{"dead key twice, a", {dead, dead, tap(scanCode::a, 'a')}, {{k(U'á'), 0x1E}}},
                      TypingCase{"the last dead key press sets the accent",
                                 {leftShiftDown, shiftedDead, leftShiftUp, dead, tap(scanCode::e, 'e'), dead,
                                  leftShiftDown, shiftedDead, leftShiftUp, tap(scanCode::e, 'e')},
                                 {{k(U'é'), 0x12}, {k(U'ě'), 0x12}}},
                      TypingCase{"dead key, 2: the layout is skipped once",
                                 {dead, tap(scanCode::digit2, '2'), tap(scanCode::digit2, '2')},
                                 {{'2', 0x03}, {k(U'ě'), 0x03}}},
                      TypingCase{
                          "Shift pressed and let go leaves the accent as set",
                          {dead, leftShiftDown, leftShiftUp, rightShiftDown, rightShiftUp, tap(scanCode::e, 'e')},
                          {{k(U'é'), 0x12}}},
                      TypingCase{"letting go of the dead key does not set the accent again",
                                 {leftShiftDown, down(deadKey, '+'), leftShiftUp, up(deadKey), tap(scanCode::e, 'e')},
                                 {{k(U'ě'), 0x12}}},
                      TypingCase{"a key that queues nothing leaves the accent for the next",
                                 {dead, ctrlDown, tap(scanCode::digit1, 0), ctrlUp, tap(scanCode::e, 'e')},
                                 {{k(U'é'), 0x12}}}),
    caseName);

// Unshifted, the number row gives '+' and then accented letters, and left Shift gives the plain
// digits. Right Shift gives whatever the host printed, and it wins when both Shift keys are held.
// With Ctrl, nothing is printed, so Ctrl+2 is found by its scan code. Keys outside the layout,
// including Alt+1, pass through exactly as the platform queued them.
INSTANTIATE_TEST_SUITE_P(
    Layout, KeyboardLayerTyping,
    ::testing::Values(
        TypingCase{"the number row types Czech letters",
                   {tap(scanCode::digit1, '1'), tap(scanCode::digit2, '2'), tap(scanCode::digit3, '3'),
                    tap(scanCode::digit4, '4'), tap(scanCode::digit5, '5'), tap(scanCode::digit6, '6'),
                    tap(scanCode::digit7, '7'), tap(scanCode::digit8, '8'), tap(scanCode::digit9, '9'),
                    tap(scanCode::digit0, '0')},
                   {{'+', 0x02},
                    {k(U'ě'), 0x03},
                    {k(U'š'), 0x04},
                    {k(U'č'), 0x05},
                    {k(U'ř'), 0x06},
                    {k(U'ž'), 0x07},
                    {k(U'ý'), 0x08},
                    {k(U'á'), 0x09},
                    {k(U'í'), 0x0A},
                    {k(U'é'), 0x0B}}},
        TypingCase{"left Shift gives the digits",
                   {leftShiftDown, tap(scanCode::digit1, '!'), tap(scanCode::digit2, '@'), tap(scanCode::digit0, ')'),
                    leftShiftUp},
                   {{'1', 0x02}, {'2', 0x03}, {'0', 0x0B}}},
        TypingCase{"right Shift gives the keyboard's own characters",
                   {rightShiftDown, tap(scanCode::digit1, '!'), tap(scanCode::digit2, '@'), rightShiftUp},
                   {{'!', 0x02}, {'@', 0x03}}},
        TypingCase{"with both Shift keys the right one wins",
                   {leftShiftDown, rightShiftDown, tap(scanCode::digit1, '!'), rightShiftUp, tap(scanCode::digit1, '!'),
                    leftShiftUp, tap(scanCode::digit1, '1')},
                   {{'!', 0x02}, {'1', 0x02}, {'+', 0x02}}},
        TypingCase{"[ and ; give u with acute and ring",
                   {tap(scanCode::leftBracket, '['), tap(scanCode::semicolon, ';'), leftShiftDown,
                    tap(scanCode::leftBracket, '{'), tap(scanCode::semicolon, ':'), leftShiftUp, rightShiftDown,
                    tap(scanCode::leftBracket, '{'), tap(scanCode::semicolon, ':'), rightShiftUp},
                   {{k(U'ú'), 0x1A}, {k(U'ů'), 0x27}, {'[', 0x1A}, {';', 0x27}, {'{', 0x1A}, {':', 0x27}}},
        TypingCase{
            "Ctrl+2 is looked up by its scan code", {ctrlDown, tap(scanCode::digit2, 0), ctrlUp}, {{k(U'ě'), 0x03}}},
        TypingCase{"keys outside the layout are untouched",
                   {tap(scanCode::a, 'a'), tap(scanCode::minus, '-'), tap(scanCode::rightBracket, ']'),
                    tap(scanCode::f1, 0), down(alt), tap(scanCode::digit1, 0), up(alt)},
                   {{'a', 0x1E}, {'-', 0x0C}, {']', 0x1B}, {0, 0x3B}, {0, 0x78}}}),
    caseName);

// The character a queued code stands for, from the code page written out by
// hand, as UTF-8.
std::string shown(std::uint8_t code) { return testing_support::utf8(testing_support::codeLiteral(code)); }

// Every letter of the accent table typed after the dead key and after
// Shift+dead key, capitals with right Shift held.
TEST_F(KeyboardLayerTest, EveryLetterOfTheAccentTableTakesBothAccents) {
    // Each row gives a letter, its scan code, and what it should become after each form of the
    // dead key. Where no accented form exists, the expected text is the base letter itself.
    struct Row {
        char base;
        std::uint8_t scan;
        const char* acute;        // after the dead key
        const char* caronOrRing;  // after Shift+dead key
    };
    const Row rows[] = {
        {'a', 0x1E, "á", "a"}, {'c', 0x2E, "c", "č"}, {'d', 0x20, "d", "ď"}, {'e', 0x12, "é", "ě"},
        {'i', 0x17, "í", "i"}, {'l', 0x26, "ĺ", "ľ"}, {'n', 0x31, "n", "ň"}, {'o', 0x18, "ó", "o"},
        {'r', 0x13, "r", "ř"}, {'s', 0x1F, "s", "š"}, {'t', 0x14, "t", "ť"}, {'u', 0x16, "ú", "ů"},
        {'y', 0x15, "ý", "y"}, {'z', 0x2C, "z", "ž"}, {'A', 0x1E, "Á", "A"}, {'C', 0x2E, "C", "Č"},
        {'D', 0x20, "D", "Ď"}, {'E', 0x12, "É", "Ě"}, {'I', 0x17, "Í", "I"}, {'L', 0x26, "Ĺ", "Ľ"},
        {'N', 0x31, "N", "Ň"}, {'O', 0x18, "Ó", "O"}, {'R', 0x13, "R", "Ř"}, {'S', 0x1F, "S", "Š"},
        {'T', 0x14, "T", "Ť"}, {'U', 0x16, "Ú", "Ů"}, {'Y', 0x15, "Ý", "Y"}, {'Z', 0x2C, "Z", "Ž"},
    };
    for (const Row& row : rows) {
        // The char is cast to unsigned char first, because std::isupper on a negative char value
        // is undefined.
        const bool capital = std::isupper(static_cast<unsigned char>(row.base)) != 0;
        // Capitals are typed with right Shift held around the tap, as the test's heading
        // describes.
        const std::vector<Step> letter = capital
                                             ? std::vector<Step>{rightShiftDown, tap(row.scan, row.base), rightShiftUp}
                                             : std::vector<Step>{tap(row.scan, row.base)};
        for (const bool shifted : {false, true}) {
            // Each letter is typed twice, first after the plain dead key and then after Shift+dead
            // key. The queue is drained between the two rounds, so each round is checked on its
            // own.
            type(shifted ? std::vector<Step>{leftShiftDown, shiftedDead, leftShiftUp} : std::vector<Step>{dead});
            type(letter);
            const std::vector<KeyEntry> entries = drainQueue();
            // Exactly one entry shows that the dead key itself queued nothing. It is an ASSERT so
            // that entries[0] is never read from an empty vector.
            ASSERT_EQ(entries.size(), 1u) << row.base;
            EXPECT_EQ(entries[0].scan, row.scan) << row.base;
            // The queued byte is compared as UTF-8 text, so the table can hold readable letters.
            EXPECT_EQ(shown(entries[0].character), shifted ? row.caronOrRing : row.acute)
                << (shifted ? "Shift+dead key, " : "dead key, ") << row.base;
        }
    }
}

TEST_F(KeyboardLayerTest, SwitchedOffTheKeyboardIsThePlatformsOwn) {
    screen::stopKeyTranslation();
    type({dead, tap(scanCode::e, 'e'), tap(scanCode::digit2, '2'), tap(scanCode::digit1, '1'), leftShiftDown,
          tap(scanCode::digit1, '!'), leftShiftUp});
    // Off, nothing is rewritten: the dead key arrives as '=', digits stay digits, and left Shift+1
    // gives the host's '!'.
    EXPECT_EQ(drainQueue(), (std::vector<KeyEntry>{{'=', 0x0D}, {'e', 0x12}, {'2', 0x03}, {'1', 0x02}, {'!', 0x02}}));
}

TEST_F(KeyboardLayerTest, PendingAccentWaitsForTheLayerToComeBack) {
    type({dead});
    screen::stopKeyTranslation();
    // The e typed while translation is off passes through and does not use up the pending accent.
    // After restarting, the first e gets the acute and the second is plain.
    type({tap(scanCode::e, 'e')});  // queued while off: neither changed nor spending the accent
    screen::startKeyTranslation();
    type({tap(scanCode::e, 'e'), tap(scanCode::e, 'e')});
    EXPECT_EQ(drainQueue(), (std::vector<KeyEntry>{{'e', 0x12}, {k(U'é'), 0x12}, {'e', 0x12}}));
}

TEST_F(KeyboardLayerTest, KeyLostToAFullQueueLeavesTheAccentPending) {
    // Fills the queue to exactly keyQueueCapacity, so the next key has no room.
    for (int i = 0; i < platform::keyQueueCapacity; ++i) type({tap(scanCode::a, 'a')});
    type({dead, tap(scanCode::e, 'e')});  // lost with a beep
    ASSERT_EQ(platform::queuedKeyCount(), platform::keyQueueCapacity);
    // The accent survived the dropped e, so after the flush the next e is the only entry and it
    // carries the acute.
    platform::flushKeyQueue();
    type({tap(scanCode::e, 'e')});
    EXPECT_EQ(drainQueue(), (std::vector<KeyEntry>{{k(U'é'), 0x12}}));
}

TEST_F(KeyboardLayerTest, ResetForgetsTheAccentAndSwitchesOff) {
    type({dead});
    // Reset both forgets the pending accent and leaves translation off. The 2 is therefore queued
    // untranslated, and after starting again the e is plain.
    screen::resetKeyTranslation();
    type({tap(scanCode::digit2, '2')});
    screen::startKeyTranslation();
    type({tap(scanCode::e, 'e')});
    EXPECT_EQ(drainQueue(), (std::vector<KeyEntry>{{'2', 0x03}, {'e', 0x12}}));
}

}  // namespace
