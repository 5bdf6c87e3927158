#include "host/web/dom_keys.h"

#include <array>

#include "platform/printed_character.h"
#include "platform/text_console.h"

namespace web {

namespace {

// The PC/XT keyboard's set-1 scan codes, by the physical key in the same
// place on a desktop keyboard (the DOM's names for the keys of a US layout).
// Keys the enhanced keyboard added in the keyboard's grey blocks (arrows,
// Ins/Del, Home/End, PgUp/PgDn, right Ctrl and Alt, keypad Enter and /) give
// the code of the key they duplicate, as the BIOS reports them; the keypad
// digits are those same keys.
// clang-format off
constexpr std::array scanCodes{
    // typewriter block, top row
    ScanCodeRow{"Escape",         0x01},
    ScanCodeRow{"Digit1",         0x02},
    ScanCodeRow{"Digit2",         0x03},
    ScanCodeRow{"Digit3",         0x04},
    ScanCodeRow{"Digit4",         0x05},
    ScanCodeRow{"Digit5",         0x06},
    ScanCodeRow{"Digit6",         0x07},
    ScanCodeRow{"Digit7",         0x08},
    ScanCodeRow{"Digit8",         0x09},
    ScanCodeRow{"Digit9",         0x0A},
    ScanCodeRow{"Digit0",         0x0B},
    ScanCodeRow{"Minus",          0x0C},
    ScanCodeRow{"Equal",          0x0D},
    ScanCodeRow{"Backspace",      0x0E},
    // second row
    ScanCodeRow{"Tab",            0x0F},
    ScanCodeRow{"KeyQ",           0x10},
    ScanCodeRow{"KeyW",           0x11},
    ScanCodeRow{"KeyE",           0x12},
    ScanCodeRow{"KeyR",           0x13},
    ScanCodeRow{"KeyT",           0x14},
    ScanCodeRow{"KeyY",           0x15},
    ScanCodeRow{"KeyU",           0x16},
    ScanCodeRow{"KeyI",           0x17},
    ScanCodeRow{"KeyO",           0x18},
    ScanCodeRow{"KeyP",           0x19},
    ScanCodeRow{"BracketLeft",    0x1A},
    ScanCodeRow{"BracketRight",   0x1B},
    ScanCodeRow{"Enter",          0x1C},
    // third row
    ScanCodeRow{"ControlLeft",    0x1D},
    ScanCodeRow{"KeyA",           0x1E},
    ScanCodeRow{"KeyS",           0x1F},
    ScanCodeRow{"KeyD",           0x20},
    ScanCodeRow{"KeyF",           0x21},
    ScanCodeRow{"KeyG",           0x22},
    ScanCodeRow{"KeyH",           0x23},
    ScanCodeRow{"KeyJ",           0x24},
    ScanCodeRow{"KeyK",           0x25},
    ScanCodeRow{"KeyL",           0x26},
    ScanCodeRow{"Semicolon",      0x27},
    ScanCodeRow{"Quote",          0x28},
    ScanCodeRow{"Backquote",      0x29},
    // fourth row
    ScanCodeRow{"ShiftLeft",      0x2A},
    ScanCodeRow{"Backslash",      0x2B},  // also the key left of Enter on international keyboards
    ScanCodeRow{"KeyZ",           0x2C},
    ScanCodeRow{"KeyX",           0x2D},
    ScanCodeRow{"KeyC",           0x2E},
    ScanCodeRow{"KeyV",           0x2F},
    ScanCodeRow{"KeyB",           0x30},
    ScanCodeRow{"KeyN",           0x31},
    ScanCodeRow{"KeyM",           0x32},
    ScanCodeRow{"Comma",          0x33},
    ScanCodeRow{"Period",         0x34},
    ScanCodeRow{"Slash",          0x35},
    ScanCodeRow{"ShiftRight",     0x36},
    ScanCodeRow{"NumpadMultiply", 0x37},
    // bottom row
    ScanCodeRow{"AltLeft",        0x38},
    ScanCodeRow{"Space",          0x39},
    ScanCodeRow{"CapsLock",       0x3A},
    // function keys (F11 is the page's own)
    ScanCodeRow{"F1",             0x3B},
    ScanCodeRow{"F2",             0x3C},
    ScanCodeRow{"F3",             0x3D},
    ScanCodeRow{"F4",             0x3E},
    ScanCodeRow{"F5",             0x3F},
    ScanCodeRow{"F6",             0x40},
    ScanCodeRow{"F7",             0x41},
    ScanCodeRow{"F8",             0x42},
    ScanCodeRow{"F9",             0x43},
    ScanCodeRow{"F10",            0x44},
    ScanCodeRow{"F12",            0x58},
    // lock keys
    ScanCodeRow{"NumLock",        0x45},
    ScanCodeRow{"ScrollLock",     0x46},
    // keypad
    ScanCodeRow{"Numpad7",        0x47},
    ScanCodeRow{"Numpad8",        0x48},
    ScanCodeRow{"Numpad9",        0x49},
    ScanCodeRow{"NumpadSubtract", 0x4A},
    ScanCodeRow{"Numpad4",        0x4B},
    ScanCodeRow{"Numpad5",        0x4C},
    ScanCodeRow{"Numpad6",        0x4D},
    ScanCodeRow{"NumpadAdd",      0x4E},
    ScanCodeRow{"Numpad1",        0x4F},
    ScanCodeRow{"Numpad2",        0x50},
    ScanCodeRow{"Numpad3",        0x51},
    ScanCodeRow{"Numpad0",        0x52},
    ScanCodeRow{"NumpadDecimal",  0x53},
    // the key between left Shift and Z on international keyboards
    ScanCodeRow{"IntlBackslash",  0x56},
    // grey keys of the enhanced keyboard
    ScanCodeRow{"NumpadEnter",    0x1C},
    ScanCodeRow{"ControlRight",   0x1D},
    ScanCodeRow{"NumpadDivide",   0x35},
    ScanCodeRow{"AltRight",       0x38},
    ScanCodeRow{"Home",           0x47},
    ScanCodeRow{"ArrowUp",        0x48},
    ScanCodeRow{"PageUp",         0x49},
    ScanCodeRow{"ArrowLeft",      0x4B},
    ScanCodeRow{"ArrowRight",     0x4D},
    ScanCodeRow{"End",            0x4F},
    ScanCodeRow{"ArrowDown",      0x50},
    ScanCodeRow{"PageDown",       0x51},
    ScanCodeRow{"Insert",         0x52},
    ScanCodeRow{"Delete",         0x53},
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

}  // namespace

std::span<const ScanCodeRow> scanCodeTable() {
    return scanCodes;
}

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

}  // namespace web
