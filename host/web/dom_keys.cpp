#include "host/web/dom_keys.h"

#include <array>

#include "platform/printed_character.h"
#include "platform/scan_codes.h"
#include "platform/text_console.h"

namespace web {

namespace {

namespace scanCode = platform::scanCode;

// The PC/XT keyboard's set-1 scan codes, by the physical key in the same
// place on a desktop keyboard (the DOM's names for the keys of a US layout).
// Keys the enhanced keyboard added in the keyboard's grey blocks (arrows,
// Ins/Del, Home/End, PgUp/PgDn, right Ctrl and Alt, keypad Enter and /) give
// the code of the key they duplicate, as the BIOS reports them; the keypad
// digits are those same keys.
// clang-format off
constexpr std::array scanCodes{
    // typewriter block, top row
    ScanCodeRow{"Escape",          scanCode::escape},
    ScanCodeRow{"Digit1",          scanCode::digit1},
    ScanCodeRow{"Digit2",          scanCode::digit2},
    ScanCodeRow{"Digit3",          scanCode::digit3},
    ScanCodeRow{"Digit4",          scanCode::digit4},
    ScanCodeRow{"Digit5",          scanCode::digit5},
    ScanCodeRow{"Digit6",          scanCode::digit6},
    ScanCodeRow{"Digit7",          scanCode::digit7},
    ScanCodeRow{"Digit8",          scanCode::digit8},
    ScanCodeRow{"Digit9",          scanCode::digit9},
    ScanCodeRow{"Digit0",          scanCode::digit0},
    ScanCodeRow{"Minus",           scanCode::minus},
    ScanCodeRow{"Equal",           scanCode::equals},
    ScanCodeRow{"Backspace",       scanCode::backspace},
    // second row
    ScanCodeRow{"Tab",             scanCode::tab},
    ScanCodeRow{"KeyQ",            scanCode::q},
    ScanCodeRow{"KeyW",            scanCode::w},
    ScanCodeRow{"KeyE",            scanCode::e},
    ScanCodeRow{"KeyR",            scanCode::r},
    ScanCodeRow{"KeyT",            scanCode::t},
    ScanCodeRow{"KeyY",            scanCode::y},
    ScanCodeRow{"KeyU",            scanCode::u},
    ScanCodeRow{"KeyI",            scanCode::i},
    ScanCodeRow{"KeyO",            scanCode::o},
    ScanCodeRow{"KeyP",            scanCode::p},
    ScanCodeRow{"BracketLeft",     scanCode::leftBracket},
    ScanCodeRow{"BracketRight",    scanCode::rightBracket},
    ScanCodeRow{"Enter",           scanCode::enter},
    // third row
    ScanCodeRow{"ControlLeft",     scanCode::ctrl},
    ScanCodeRow{"KeyA",            scanCode::a},
    ScanCodeRow{"KeyS",            scanCode::s},
    ScanCodeRow{"KeyD",            scanCode::d},
    ScanCodeRow{"KeyF",            scanCode::f},
    ScanCodeRow{"KeyG",            scanCode::g},
    ScanCodeRow{"KeyH",            scanCode::h},
    ScanCodeRow{"KeyJ",            scanCode::j},
    ScanCodeRow{"KeyK",            scanCode::k},
    ScanCodeRow{"KeyL",            scanCode::l},
    ScanCodeRow{"Semicolon",       scanCode::semicolon},
    ScanCodeRow{"Quote",           scanCode::apostrophe},
    ScanCodeRow{"Backquote",       scanCode::backquote},
    // fourth row
    ScanCodeRow{"ShiftLeft",       scanCode::leftShift},
    ScanCodeRow{"Backslash",       scanCode::backslash},  // also the key left of Enter on international keyboards
    ScanCodeRow{"KeyZ",            scanCode::z},
    ScanCodeRow{"KeyX",            scanCode::x},
    ScanCodeRow{"KeyC",            scanCode::c},
    ScanCodeRow{"KeyV",            scanCode::v},
    ScanCodeRow{"KeyB",            scanCode::b},
    ScanCodeRow{"KeyN",            scanCode::n},
    ScanCodeRow{"KeyM",            scanCode::m},
    ScanCodeRow{"Comma",           scanCode::comma},
    ScanCodeRow{"Period",          scanCode::period},
    ScanCodeRow{"Slash",           scanCode::slash},
    ScanCodeRow{"ShiftRight",      scanCode::rightShift},
    ScanCodeRow{"NumpadMultiply",  scanCode::keypadStar},
    // bottom row
    ScanCodeRow{"AltLeft",         scanCode::alt},
    ScanCodeRow{"Space",           scanCode::space},
    ScanCodeRow{"CapsLock",        scanCode::capsLock},
    // function keys (F11 is the page's own)
    ScanCodeRow{"F1",              scanCode::f1},
    ScanCodeRow{"F2",              scanCode::f2},
    ScanCodeRow{"F3",              scanCode::f3},
    ScanCodeRow{"F4",              scanCode::f4},
    ScanCodeRow{"F5",              scanCode::f5},
    ScanCodeRow{"F6",              scanCode::f6},
    ScanCodeRow{"F7",              scanCode::f7},
    ScanCodeRow{"F8",              scanCode::f8},
    ScanCodeRow{"F9",              scanCode::f9},
    ScanCodeRow{"F10",             scanCode::f10},
    ScanCodeRow{"F12",             scanCode::f12},
    // lock keys
    ScanCodeRow{"NumLock",         scanCode::numLock},
    ScanCodeRow{"ScrollLock",      scanCode::scrollLock},
    // keypad
    ScanCodeRow{"Numpad7",         scanCode::home},
    ScanCodeRow{"Numpad8",         scanCode::up},
    ScanCodeRow{"Numpad9",         scanCode::pageUp},
    ScanCodeRow{"NumpadSubtract",  scanCode::keypadMinus},
    ScanCodeRow{"Numpad4",         scanCode::left},
    ScanCodeRow{"Numpad5",         scanCode::keypadCentre},
    ScanCodeRow{"Numpad6",         scanCode::right},
    ScanCodeRow{"NumpadAdd",       scanCode::keypadPlus},
    ScanCodeRow{"Numpad1",         scanCode::end},
    ScanCodeRow{"Numpad2",         scanCode::down},
    ScanCodeRow{"Numpad3",         scanCode::pageDown},
    ScanCodeRow{"Numpad0",         scanCode::insert},
    ScanCodeRow{"NumpadDecimal",   scanCode::del},
    // the key between left Shift and Z on international keyboards
    ScanCodeRow{"IntlBackslash",   scanCode::international},
    // grey keys of the enhanced keyboard
    ScanCodeRow{"NumpadEnter",     scanCode::enter},
    ScanCodeRow{"ControlRight",    scanCode::ctrl},
    ScanCodeRow{"NumpadDivide",    scanCode::slash},
    ScanCodeRow{"AltRight",        scanCode::alt},
    ScanCodeRow{"Home",            scanCode::home},
    ScanCodeRow{"ArrowUp",         scanCode::up},
    ScanCodeRow{"PageUp",          scanCode::pageUp},
    ScanCodeRow{"ArrowLeft",       scanCode::left},
    ScanCodeRow{"ArrowRight",      scanCode::right},
    ScanCodeRow{"End",             scanCode::end},
    ScanCodeRow{"ArrowDown",       scanCode::down},
    ScanCodeRow{"PageDown",        scanCode::pageDown},
    ScanCodeRow{"Insert",          scanCode::insert},
    ScanCodeRow{"Delete",          scanCode::del},
};
// clang-format on

// A key that prints has one character as its `key`; the others have a name
// ("Enter", "Shift", "Dead" for a dead key).
bool isOneCharacter(std::string_view key) {
    if (key.empty()) return false;
    std::size_t characters = 0;
    for (const char c : key) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    return characters == 1;
}

// Tab, line ends and the like: they type nothing into a field.
bool isControlCharacter(char first) {
    const auto byte = static_cast<unsigned char>(first);
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::span<const ScanCodeRow> scanCodeTable() { return scanCodes; }

std::uint8_t pcScanCode(std::string_view code) {
    for (const ScanCodeRow& row : scanCodes) {
        if (row.code == code) return row.scan;
    }
    return 0;
}

std::optional<platform::KeyEvent> keyEventFor(const DomKeyEvent& event) {
    if (event.code == fullScreenKey || event.key == "AltGraph") return std::nullopt;
    const std::uint8_t scan = pcScanCode(event.code);
    if (scan == 0) return std::nullopt;
    // With Ctrl or Alt held the virtual PC works the entry out from the scan
    // code alone, as the BIOS does; the third-level shift reports both held
    // on some systems, yet only picks the character.
    const bool ctrlOrAlt = (event.ctrl || event.alt) && !event.altGraph;
    const std::uint8_t printed = event.release || ctrlOrAlt || !isOneCharacter(event.key)
                                     ? 0
                                     : platform::printedCharacter(event.key, *platform::glyphsInForce().unicode);
    return platform::KeyEvent{scan, printed, event.release};
}

std::optional<platform::KeyEvent> typedKeyEvent(std::string_view character) {
    if (!isOneCharacter(character) || isControlCharacter(character.front())) return std::nullopt;
    const std::uint8_t printed = platform::printedCharacter(character, *platform::glyphsInForce().unicode);
    if (printed == 0) return std::nullopt;
    return platform::KeyEvent{0, printed, false};
}

}  // namespace web
