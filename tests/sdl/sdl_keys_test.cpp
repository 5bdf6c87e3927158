/*
 * Tests the SDL keyboard mapping against PC set-1 scan codes. pcScanCode turns an SDL scancode
 * into a PC scan code, or 0 for keys the PC keyboard does not have. scanCodeTable is checked for
 * duplicate keys and for how fully it covers the keyboard. keyEventFor combines an SDL keyboard
 * event with its text to give an optional platform::KeyEvent. When the event has a value, printed
 * holds a character only where the keyboard BIOS would report one for that key.
 */
#include "host/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "platform/scan_codes.h"
#include "tests/support/test_host.h"

using sdl::pcScanCode;

namespace {

namespace scanCode = platform::scanCode;

// The PC keyboard's letter rows as they run on the keyboard, with the scan
// code of their first key.
struct KeyRow {
    // The letters in keyboard order, left to right, so each letter's scan code is firstScan plus
    // its index.
    std::string_view letters;
    std::uint8_t firstScan;
};

TEST(DesktopKeys, LettersDigitsAndFunctionKeysGiveTheirSet1Codes) {
    // Each scan code is derived from its position in the row: in "QWERTYUIOP", E has index 2, so
    // it expects 0x10 + 2 = 0x12.
    for (const KeyRow row : {KeyRow{"QWERTYUIOP", 0x10}, KeyRow{"ASDFGHJKL", 0x1E}, KeyRow{"ZXCVBNM", 0x2C}}) {
        for (std::size_t i = 0; i < row.letters.size(); ++i) {
            SCOPED_TRACE(row.letters[i]);
            // SDL numbers SDL_SCANCODE_A to SDL_SCANCODE_Z in one contiguous run, so the offset
            // from 'A' selects the letter's scancode.
            const auto key = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (row.letters[i] - 'A'));
            EXPECT_EQ(pcScanCode(key), row.firstScan + i);
        }
    }
    // SDL numbers the digit keys 1..9, 0 as they lie, like the PC (0x02..0x0B).
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pcScanCode(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i)), 0x02 + i);
    }
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // F1 to F10 give 0x3B to 0x44. F11 is left out because it is the host's full-screen key
        // and gives no code.
        EXPECT_EQ(pcScanCode(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i)), 0x3B + i);
    }
}

// Checks the table in both directions: no SDL key appears twice, and every PC scan code has some
// key.
TEST(DesktopKeys, TableListsEachKeyOnceAndCoversThePcKeyboard) {
    std::set<SDL_Scancode> keys;
    std::set<int> scans;
    for (const sdl::ScanCodeRow& row : sdl::scanCodeTable()) {
        SCOPED_TRACE(SDL_GetScancodeName(row.key));
        // insert reports false in .second when the key is already in the set, which flags a
        // duplicate row.
        EXPECT_TRUE(keys.insert(row.key).second) << "listed twice";
        // The full-screen key is handled by the host, so it must never reach the program as a key.
        EXPECT_NE(row.key, sdl::fullScreenKey);
        // Scan code 0 means "no key", so a table row must never map to it.
        EXPECT_NE(row.scan, 0);
        scans.insert(row.scan);
    }
    // Every key of the PC keyboard but SysRq (0x54) and the host's F11 (0x57); 0x55 is no key.
    for (int scan = 0x01; scan <= 0x58; ++scan) {
        if (scan == 0x54 || scan == 0x55 || scan == 0x57) continue;
        EXPECT_TRUE(scans.count(scan) == 1) << "no key gives scan code 0x" << std::hex << scan;
    }
}

// Covers unknown keys, keys the PC lacks, F11, and a value past SDL_NUM_SCANCODES. An out-of-range
// value must also give 0.
TEST(DesktopKeys, KeysThePcLacksGiveNoCode) {
    for (const SDL_Scancode key : {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_LGUI, SDL_SCANCODE_F13, SDL_SCANCODE_F11,
                                   SDL_SCANCODE_AUDIOPLAY, static_cast<SDL_Scancode>(SDL_NUM_SCANCODES + 5)}) {
        SCOPED_TRACE(static_cast<int>(key));
        EXPECT_EQ(pcScanCode(key), 0);
    }
}

// Builds a minimal keyboard event. Its state follows from its type, and repeat defaults to 0,
// meaning a first press.
SDL_KeyboardEvent keyboardEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod, Uint8 repeat = 0) {
    SDL_KeyboardEvent event{};
    event.type = type;
    event.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.repeat = repeat;
    event.keysym.scancode = scancode;
    event.keysym.sym = sym;
    event.keysym.mod = mod;
    return event;
}

TEST(DesktopKeys, KeyEventsCarryTheLayoutsCharacterOnlyWhenTheBiosWouldUseIt) {
    // The fixture determines the code page, and that decides which layout characters can be given
    // a printed code.
    testing_support::MachineFixture machine;  // the standard glyph set shows: code page 437
    struct Case {
        const char* what;
        SDL_KeyboardEvent key;
        std::string_view text;
        // nullopt means the event gives the program no key at all.
        std::optional<platform::KeyEvent> expected;
    };
    using platform::KeyEvent;
    // printed is nonzero only for plain, shifted or AltGr presses whose text has a code page 437
    // code. Releases and Ctrl or Alt combinations keep the scan code but carry 0. AltGr alone, F11
    // in both directions, Pause and keys the PC lacks give nothing.
    const Case cases[] = {
        {"letter", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_NONE), "a",
         KeyEvent{scanCode::a, 'a', false}},
        {"shifted letter", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), "A",
         KeyEvent{scanCode::a, 'A', false}},
        {"layout's own character", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_0, SDLK_0, KMOD_NONE), "\xC3\xA9",
         KeyEvent{scanCode::digit0, 0x82, false}},  // é on a Czech keyboard's 0 key
        {"character outside the code page", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_2, SDLK_2, KMOD_NONE), "\xC4\x9B",
         KeyEvent{scanCode::digit2, 0, false}},  // ě
        {"repeat is a further press", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_B, SDLK_b, KMOD_NONE, 1), "b",
         KeyEvent{scanCode::b, 'b', false}},
        {"release", keyboardEvent(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, KMOD_NONE), "", KeyEvent{scanCode::a, 0, true}},
        {"Ctrl combination", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), "c",
         KeyEvent{scanCode::c, 0, false}},
        {"Alt combination", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x, KMOD_LALT), "x",
         KeyEvent{scanCode::x, 0, false}},
        {"key without text", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE), "",
         KeyEvent{scanCode::left, 0, false}},
        {"modifier press", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT), "",
         KeyEvent{scanCode::rightShift, 0, false}},
        {"right Alt of a layout without AltGr", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT), "",
         KeyEvent{scanCode::alt, 0, false}},
        {"AltGr itself", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_RALT, SDLK_MODE, KMOD_MODE), "", std::nullopt},
        {"AltGr character", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_V, SDLK_v, KMOD_MODE), "@",
         KeyEvent{scanCode::v, '@', false}},
        {"full-screen key", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE), "", std::nullopt},
        {"full-screen key release", keyboardEvent(SDL_KEYUP, SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE), "", std::nullopt},
        {"speech key", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE), "", std::nullopt},
        {"key the PC lacks", keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_LGUI, SDLK_LGUI, KMOD_LGUI), "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<KeyEvent> event = sdl::keyEventFor(c.key, c.text);
        // This is an ASSERT so that the field reads below never dereference an empty optional. The
        // expected nullopt cases end here.
        ASSERT_EQ(event.has_value(), c.expected.has_value());
        if (!event) continue;
        EXPECT_EQ(event->scan, c.expected->scan);
        EXPECT_EQ(event->printed, c.expected->printed);
        EXPECT_EQ(event->release, c.expected->release);
    }
}

}  // namespace
