/*
 * Turns SDL key events into the virtual PC's key events. The hand-written table of rows pairs each
 * SDL scancode with a set-1 scan code. At compile time it is folded into a flat array indexed by
 * SDL scancode, where 0 marks keys with no PC counterpart. pcScanCode reads that array with a
 * bounds check. keyEventFor drops the host's own keys, looks up the scan code, and attaches the
 * printed character to presses. scanCodeTable hands out the rows themselves, in table order, for
 * callers that walk every key.
 */
#include "host/sdl/sdl_keys.h"

#include <array>

#include "platform/printed_character.h"
#include "platform/scan_codes.h"
#include "platform/text_console.h"

namespace sdl {

namespace {

namespace scanCode = platform::scanCode;

// The PC/XT keyboard's set-1 scan codes, by the physical key in the same
// place on a desktop keyboard. Keys the enhanced keyboard added in the
// keyboard's grey blocks (arrows, Ins/Del, Home/End, PgUp/PgDn, right Ctrl and
// Alt, keypad Enter and /) give the code of the key they duplicate, as the
// BIOS reports them; the keypad digits are those same keys.
// clang-format off
constexpr std::array scanCodes{
    // typewriter block, top row
    ScanCodeRow{SDL_SCANCODE_ESCAPE,       scanCode::escape},
    ScanCodeRow{SDL_SCANCODE_1,            scanCode::digit1},
    ScanCodeRow{SDL_SCANCODE_2,            scanCode::digit2},
    ScanCodeRow{SDL_SCANCODE_3,            scanCode::digit3},
    ScanCodeRow{SDL_SCANCODE_4,            scanCode::digit4},
    ScanCodeRow{SDL_SCANCODE_5,            scanCode::digit5},
    ScanCodeRow{SDL_SCANCODE_6,            scanCode::digit6},
    ScanCodeRow{SDL_SCANCODE_7,            scanCode::digit7},
    ScanCodeRow{SDL_SCANCODE_8,            scanCode::digit8},
    ScanCodeRow{SDL_SCANCODE_9,            scanCode::digit9},
    ScanCodeRow{SDL_SCANCODE_0,            scanCode::digit0},
    ScanCodeRow{SDL_SCANCODE_MINUS,        scanCode::minus},
    ScanCodeRow{SDL_SCANCODE_EQUALS,       scanCode::equals},
    ScanCodeRow{SDL_SCANCODE_BACKSPACE,    scanCode::backspace},
    // second row
    ScanCodeRow{SDL_SCANCODE_TAB,          scanCode::tab},
    ScanCodeRow{SDL_SCANCODE_Q,            scanCode::q},
    ScanCodeRow{SDL_SCANCODE_W,            scanCode::w},
    ScanCodeRow{SDL_SCANCODE_E,            scanCode::e},
    ScanCodeRow{SDL_SCANCODE_R,            scanCode::r},
    ScanCodeRow{SDL_SCANCODE_T,            scanCode::t},
    ScanCodeRow{SDL_SCANCODE_Y,            scanCode::y},
    ScanCodeRow{SDL_SCANCODE_U,            scanCode::u},
    ScanCodeRow{SDL_SCANCODE_I,            scanCode::i},
    ScanCodeRow{SDL_SCANCODE_O,            scanCode::o},
    ScanCodeRow{SDL_SCANCODE_P,            scanCode::p},
    ScanCodeRow{SDL_SCANCODE_LEFTBRACKET,  scanCode::leftBracket},
    ScanCodeRow{SDL_SCANCODE_RIGHTBRACKET, scanCode::rightBracket},
    ScanCodeRow{SDL_SCANCODE_RETURN,       scanCode::enter},
    // third row
    ScanCodeRow{SDL_SCANCODE_LCTRL,        scanCode::ctrl},
    ScanCodeRow{SDL_SCANCODE_A,            scanCode::a},
    ScanCodeRow{SDL_SCANCODE_S,            scanCode::s},
    ScanCodeRow{SDL_SCANCODE_D,            scanCode::d},
    ScanCodeRow{SDL_SCANCODE_F,            scanCode::f},
    ScanCodeRow{SDL_SCANCODE_G,            scanCode::g},
    ScanCodeRow{SDL_SCANCODE_H,            scanCode::h},
    ScanCodeRow{SDL_SCANCODE_J,            scanCode::j},
    ScanCodeRow{SDL_SCANCODE_K,            scanCode::k},
    ScanCodeRow{SDL_SCANCODE_L,            scanCode::l},
    ScanCodeRow{SDL_SCANCODE_SEMICOLON,    scanCode::semicolon},
    ScanCodeRow{SDL_SCANCODE_APOSTROPHE,   scanCode::apostrophe},
    ScanCodeRow{SDL_SCANCODE_GRAVE,        scanCode::backquote},
    // fourth row
    ScanCodeRow{SDL_SCANCODE_LSHIFT,       scanCode::leftShift},
    ScanCodeRow{SDL_SCANCODE_BACKSLASH,    scanCode::backslash},
    ScanCodeRow{SDL_SCANCODE_NONUSHASH,    scanCode::backslash},  // the same key where the layout reports it so
    ScanCodeRow{SDL_SCANCODE_Z,            scanCode::z},
    ScanCodeRow{SDL_SCANCODE_X,            scanCode::x},
    ScanCodeRow{SDL_SCANCODE_C,            scanCode::c},
    ScanCodeRow{SDL_SCANCODE_V,            scanCode::v},
    ScanCodeRow{SDL_SCANCODE_B,            scanCode::b},
    ScanCodeRow{SDL_SCANCODE_N,            scanCode::n},
    ScanCodeRow{SDL_SCANCODE_M,            scanCode::m},
    ScanCodeRow{SDL_SCANCODE_COMMA,        scanCode::comma},
    ScanCodeRow{SDL_SCANCODE_PERIOD,       scanCode::period},
    ScanCodeRow{SDL_SCANCODE_SLASH,        scanCode::slash},
    ScanCodeRow{SDL_SCANCODE_RSHIFT,       scanCode::rightShift},
    ScanCodeRow{SDL_SCANCODE_KP_MULTIPLY,  scanCode::keypadStar},
    // bottom row
    ScanCodeRow{SDL_SCANCODE_LALT,         scanCode::alt},
    ScanCodeRow{SDL_SCANCODE_SPACE,        scanCode::space},
    ScanCodeRow{SDL_SCANCODE_CAPSLOCK,     scanCode::capsLock},
    // function keys (F11 is the host's own)
    ScanCodeRow{SDL_SCANCODE_F1,           scanCode::f1},
    ScanCodeRow{SDL_SCANCODE_F2,           scanCode::f2},
    ScanCodeRow{SDL_SCANCODE_F3,           scanCode::f3},
    ScanCodeRow{SDL_SCANCODE_F4,           scanCode::f4},
    ScanCodeRow{SDL_SCANCODE_F5,           scanCode::f5},
    ScanCodeRow{SDL_SCANCODE_F6,           scanCode::f6},
    ScanCodeRow{SDL_SCANCODE_F7,           scanCode::f7},
    ScanCodeRow{SDL_SCANCODE_F8,           scanCode::f8},
    ScanCodeRow{SDL_SCANCODE_F9,           scanCode::f9},
    ScanCodeRow{SDL_SCANCODE_F10,          scanCode::f10},
    ScanCodeRow{SDL_SCANCODE_F12,          scanCode::f12},
    // lock keys
    ScanCodeRow{SDL_SCANCODE_NUMLOCKCLEAR, scanCode::numLock},
    ScanCodeRow{SDL_SCANCODE_SCROLLLOCK,   scanCode::scrollLock},
    // keypad
    ScanCodeRow{SDL_SCANCODE_KP_7,         scanCode::home},
    ScanCodeRow{SDL_SCANCODE_KP_8,         scanCode::up},
    ScanCodeRow{SDL_SCANCODE_KP_9,         scanCode::pageUp},
    ScanCodeRow{SDL_SCANCODE_KP_MINUS,     scanCode::keypadMinus},
    ScanCodeRow{SDL_SCANCODE_KP_4,         scanCode::left},
    ScanCodeRow{SDL_SCANCODE_KP_5,         scanCode::keypadCentre},
    ScanCodeRow{SDL_SCANCODE_KP_6,         scanCode::right},
    ScanCodeRow{SDL_SCANCODE_KP_PLUS,      scanCode::keypadPlus},
    ScanCodeRow{SDL_SCANCODE_KP_1,         scanCode::end},
    ScanCodeRow{SDL_SCANCODE_KP_2,         scanCode::down},
    ScanCodeRow{SDL_SCANCODE_KP_3,         scanCode::pageDown},
    ScanCodeRow{SDL_SCANCODE_KP_0,         scanCode::insert},
    ScanCodeRow{SDL_SCANCODE_KP_PERIOD,    scanCode::del},
    // the key between left Shift and Z on international keyboards
    ScanCodeRow{SDL_SCANCODE_NONUSBACKSLASH, scanCode::international},
    // grey keys of the enhanced keyboard
    ScanCodeRow{SDL_SCANCODE_KP_ENTER,     scanCode::enter},
    ScanCodeRow{SDL_SCANCODE_RCTRL,        scanCode::ctrl},
    ScanCodeRow{SDL_SCANCODE_KP_DIVIDE,    scanCode::slash},
    ScanCodeRow{SDL_SCANCODE_RALT,         scanCode::alt},
    ScanCodeRow{SDL_SCANCODE_HOME,         scanCode::home},
    ScanCodeRow{SDL_SCANCODE_UP,           scanCode::up},
    ScanCodeRow{SDL_SCANCODE_PAGEUP,       scanCode::pageUp},
    ScanCodeRow{SDL_SCANCODE_LEFT,         scanCode::left},
    ScanCodeRow{SDL_SCANCODE_RIGHT,        scanCode::right},
    ScanCodeRow{SDL_SCANCODE_END,          scanCode::end},
    ScanCodeRow{SDL_SCANCODE_DOWN,         scanCode::down},
    ScanCodeRow{SDL_SCANCODE_PAGEDOWN,     scanCode::pageDown},
    ScanCodeRow{SDL_SCANCODE_INSERT,       scanCode::insert},
    ScanCodeRow{SDL_SCANCODE_DELETE,       scanCode::del},
};
// clang-format on

// The table indexed by SDL scancode, for the lookup on each key event.
constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> scanCodeIndex = [] {
    // Value-initialised to all zeros, so every SDL scancode the table leaves out, such as F11 or
    // Pause, maps to 0, which callers take as "no PC key". No row may therefore carry a scan of 0,
    // or its key would look absent.
    std::array<std::uint8_t, SDL_NUM_SCANCODES> index{};
    // Each SDL scancode appears in only one row, so no row overwrites another. Several rows may
    // share a scan value: KP_ENTER and RETURN both give enter. A row whose key lay at or past
    // SDL_NUM_SCANCODES would index past the array, which a constant evaluation refuses to
    // compile.
    for (const ScanCodeRow& row : scanCodes) index[static_cast<std::size_t>(row.key)] = row.scan;
    return index;
}();

}  // namespace

// The span views the static table itself, so it stays valid for the program's life. Grey
// duplicates such as RCTRL and LCTRL appear as separate rows with the same scan.
std::span<const ScanCodeRow> scanCodeTable() { return scanCodes; }

std::uint8_t pcScanCode(SDL_Scancode key) {
    const auto index = static_cast<std::size_t>(key);
    // Scancodes at or past SDL_NUM_SCANCODES give 0 instead of reading past the array. Ones inside
    // it without a row, such as SDL_SCANCODE_PAUSE, read the zero the index was filled with.
    return index < scanCodeIndex.size() ? scanCodeIndex[index] : 0;
}

std::optional<platform::KeyEvent> keyEventFor(const SDL_KeyboardEvent& key, std::string_view text) {
    // The host's keys are tested by SDL scancode before any lookup: F12 has a table row, so
    // without this test its press would reach the PC as f12. AltGr is caught by its key symbol,
    // SDLK_MODE, rather than its scancode, so it is dropped whichever physical key the layout
    // gives it.
    if (key.keysym.scancode == fullScreenKey || key.keysym.scancode == pictureKey || key.keysym.scancode == speechKey ||
        key.keysym.sym == SDLK_MODE)
        return std::nullopt;
    const std::uint8_t scan = pcScanCode(key.keysym.scancode);
    // A 0 here means the key has no row or lies past the index; such keys give no event at all,
    // press or release.
    if (scan == 0) return std::nullopt;
    // Only SDL_KEYUP counts as a release. SDL_KEYDOWN, repeats included, is a press, so a held key
    // reaches the PC as repeated presses with no release between them.
    const bool release = key.type == SDL_KEYUP;
    // With Ctrl or Alt held the virtual PC works the entry out from the scan
    // code alone, as the BIOS does.
    const bool ctrlOrAlt = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
    // Releases carry 0 for the character, as do presses with Ctrl or Alt on either side (KMOD_CTRL
    // and KMOD_ALT cover both). Every other press passes the layout's text through
    // printedCharacter with the Unicode table of the glyph set in force.
    const std::uint8_t printed =
        release || ctrlOrAlt ? 0 : platform::printedCharacter(text, *platform::glyphsInForce().unicode);
    // The scan is never 0 here, so the PC gets a real key even when printed is 0.
    return platform::KeyEvent{scan, printed, release};
}

}  // namespace sdl
