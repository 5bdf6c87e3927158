/*
 * Checks how browser keyboard input becomes the PC's keys: pcScanCode maps a DOM key code to its
 * set-1 scan code, or 0 when the table has no row for it; keyEventFor turns a whole DOM key event
 * into a platform::KeyEvent, or none; typedKeyEvent turns a character typed on the screen's
 * keyboard into a key event with no scan code. The byte a character gets depends on the glyph set
 * shown, so the tests that check bytes build a MachineFixture first, and one of them switches to
 * the program's glyph set before asking. The last test sends both kinds of event through the
 * program's key translation into the key queue.
 */
#include "host/web/dom_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "screen/keyboard_layer.h"
#include "screen/program_glyphs.h"
#include "tests/support/test_host.h"

using web::pcScanCode;

namespace {

// A row of adjacent letter keys and the scan code of its first key; each later letter is one
// higher, so L in "ASDFGHJKL" is 0x1E + 8 = 0x26.
struct KeyRow {
    std::string_view letters;
    std::uint8_t firstScan;
};

TEST(BrowserKeys, LettersDigitsAndFunctionKeysGiveTheirSet1Codes) {
    for (const KeyRow row : {KeyRow{"QWERTYUIOP", 0x10}, KeyRow{"ASDFGHJKL", 0x1E}, KeyRow{"ZXCVBNM", 0x2C}}) {
        for (std::size_t i = 0; i < row.letters.size(); ++i) {
            SCOPED_TRACE(row.letters[i]);
            EXPECT_EQ(pcScanCode(std::string("Key") + row.letters[i]), row.firstScan + i);
        }
    }
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // (i + 1) % 10 runs 1..9 and then 0, so Digit0 expects 0x02 + 9 = 0x0B. The F keys run
        // from F1 at 0x3B to F10 at 0x44.
        EXPECT_EQ(pcScanCode("Digit" + std::to_string((i + 1) % 10)), 0x02 + i);  // 1..9, 0 as they lie
        EXPECT_EQ(pcScanCode("F" + std::to_string(i + 1)), 0x3B + i);
    }
}

TEST(BrowserKeys, TableListsEachKeyOnceAndCoversThePcKeyboard) {
    std::set<std::string_view> codes;
    std::set<int> scans;
    for (const web::ScanCodeRow& row : web::scanCodeTable()) {
        SCOPED_TRACE(row.code);
        // insert returns false in second when the code is already in the set.
        EXPECT_TRUE(codes.insert(row.code).second) << "listed twice";
        // The full-screen key belongs to the page and must never appear in the table.
        EXPECT_NE(row.code, web::fullScreenKey);
        EXPECT_NE(row.scan, 0);
        scans.insert(row.scan);
    }
    // Every key of the PC keyboard but SysRq (0x54) and the page's F11 (0x57); 0x55 is no key.
    for (int scan = 0x01; scan <= 0x58; ++scan) {
        if (scan == 0x54 || scan == 0x55 || scan == 0x57) continue;
        EXPECT_TRUE(scans.count(scan) == 1) << "no key gives scan code 0x" << std::hex << scan;
    }
    // Lookup matches the exact code: the empty code, the wrong case, a trailing space and keys the
    // table lacks all give 0.
    for (const std::string_view code : {"", "MetaLeft", "F11", "F13", "MediaPlayPause", "keya", "KeyA "}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(pcScanCode(code), 0);
    }
}

TEST(BrowserKeys, KeyEventsCarryTheLayoutsCharacterOnlyWhenTheBiosWouldUseIt) {
    testing_support::MachineFixture machine;  // the standard glyph set shows: code page 437
    struct Case {
        const char* what;
        web::DomKeyEvent event;
        std::optional<platform::KeyEvent> expected;
    };
    using platform::KeyEvent;
    using web::DomKeyEvent;
    // A printed byte of 0 means the key carries no character: named and dead keys, releases, Ctrl
    // and Alt combinations, and characters the shown code page lacks. With all three leading flags
    // set, as for AltGr, the character is kept. The fourth flag marks a release.
    const Case cases[] = {
        {"letter", DomKeyEvent{"KeyA", "a"}, KeyEvent{0x1E, 'a', false}},
        {"shifted letter", DomKeyEvent{"KeyA", "A"}, KeyEvent{0x1E, 'A', false}},
        {"layout's own character", DomKeyEvent{"Digit0", "\xC3\xA9"}, KeyEvent{0x0B, 0x82, false}},        // é
        {"character outside the code page", DomKeyEvent{"Digit2", "\xC4\x9B"}, KeyEvent{0x03, 0, false}},  // ě
        {"named key prints nothing", DomKeyEvent{"Enter", "Enter"}, KeyEvent{0x1C, 0, false}},
        {"dead key prints nothing", DomKeyEvent{"Equal", "Dead"}, KeyEvent{0x0D, 0, false}},
        {"space", DomKeyEvent{"Space", " "}, KeyEvent{0x39, ' ', false}},
        {"release", DomKeyEvent{"KeyA", "a", false, false, false, true}, KeyEvent{0x1E, 0, true}},
        {"Ctrl combination", DomKeyEvent{"KeyC", "c", true}, KeyEvent{0x2E, 0, false}},
        {"Alt combination", DomKeyEvent{"KeyX", "x", false, true}, KeyEvent{0x2D, 0, false}},
        {"AltGr character", DomKeyEvent{"KeyV", "@", true, true, true}, KeyEvent{0x2F, '@', false}},
        {"AltGr itself", DomKeyEvent{"AltRight", "AltGraph"}, std::nullopt},
        {"right Alt of a layout without AltGr", DomKeyEvent{"AltRight", "Alt", false, true}, KeyEvent{0x38, 0, false}},
        {"grey arrow", DomKeyEvent{"ArrowLeft", "ArrowLeft"}, KeyEvent{0x4B, 0, false}},
        {"full-screen key", DomKeyEvent{"F11", "F11"}, std::nullopt},
        {"key the PC lacks", DomKeyEvent{"MetaLeft", "Meta"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<KeyEvent> event = web::keyEventFor(c.event);
        // ASSERT ends the case on a mismatch, so the dereferences below never read an empty
        // optional.
        ASSERT_EQ(event.has_value(), c.expected.has_value());
        if (!event) continue;
        EXPECT_EQ(event->scan, c.expected->scan);
        EXPECT_EQ(event->printed, c.expected->printed);
        EXPECT_EQ(event->release, c.expected->release);
    }
}

TEST(BrowserKeys, CzechLettersHaveBytesWhileTheProgramsGlyphSetShows) {
    testing_support::MachineFixture machine;
    platform::setTextModeGlyphs(&screen::programGlyphSet(16));
    platform::setVideoMode(platform::videoMode());
    // Under code page 437 the same ě gets byte 0; under the program's glyph set it is expected as
    // 0x88.
    const std::optional<platform::KeyEvent> event = web::keyEventFor({"Digit2", "\xC4\x9B"});  // ě
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->printed, 0x88);
}

TEST(BrowserKeys, CharactersTypedOnTheScreensKeyboardComeWithoutAKey) {
    testing_support::MachineFixture machine;  // code page 437
    struct Case {
        const char* what;
        std::string_view typed;
        std::optional<std::uint8_t> expected;
    };
    // Only one character that the shown code page holds becomes a key. Control characters, empty
    // input and two characters give none.
    const Case cases[] = {
        {"letter", "c", 'c'},
        {"digit", "2", '2'},
        {"space", " ", ' '},
        {"character of the code page", "\xC3\xA9", 0x82},    // é
        {"character outside it", "\xC4\x9B", std::nullopt},  // ě
        {"nothing", "", std::nullopt},
        {"two characters", "ab", std::nullopt},
        {"tab", "\t", std::nullopt},
        {"line end", "\n", std::nullopt},
        {"delete", "\x7F", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<platform::KeyEvent> event = web::typedKeyEvent(c.typed);
        ASSERT_EQ(event.has_value(), c.expected.has_value());
        if (!event) continue;
        // Scan 0 marks an event with no physical key behind it.
        EXPECT_EQ(event->scan, 0);
        EXPECT_EQ(event->printed, *c.expected);
        EXPECT_FALSE(event->release);
    }
}

// The program's own keyboard layout is keyed by the physical keys: a digit
// typed on the screen's keyboard stays the digit it shows.
TEST(BrowserKeys, ATypedDigitReachesTheQueueAsThatDigit) {
    testing_support::MachineFixture machine;
    // Translation is started before the keys are delivered and stopped afterwards; the queue keeps
    // both entries for reading.
    screen::startKeyTranslation();
    platform::deliverKey(*web::keyEventFor({"Digit2", "2"}));
    platform::deliverKey(*web::typedKeyEvent("2"));
    screen::stopKeyTranslation();
    ASSERT_EQ(platform::queuedKeyCount(), 2);
    // The physical Digit2 reads as the program layout's ě (0x88) with scan 0x03. The typed "2" has
    // no key, so it passes through as '2' with scan 0.
    EXPECT_EQ(platform::readKey(), (platform::KeyEntry{0x88, 0x03})) << "the layout's ě on the key";
    EXPECT_EQ(platform::readKey(), (platform::KeyEntry{'2', 0}));
}

}  // namespace
