#include "host/sdl/sdl_keys.h"

#include <array>

#include "host/sdl/printed_character.h"
#include "platform/text_console.h"

namespace desktop {

namespace {

// The PC/XT keyboard's set-1 scan codes, by the physical key in the same
// place on a desktop keyboard. Keys the enhanced keyboard added in the
// keyboard's grey blocks (arrows, Ins/Del, Home/End, PgUp/PgDn, right Ctrl and
// Alt, keypad Enter and /) give the code of the key they duplicate, as the
// BIOS reports them; the keypad digits are those same keys.
// clang-format off
constexpr std::array scanCodes{
    // typewriter block, top row
    ScanCodeRow{SDL_SCANCODE_ESCAPE,       0x01},
    ScanCodeRow{SDL_SCANCODE_1,            0x02},
    ScanCodeRow{SDL_SCANCODE_2,            0x03},
    ScanCodeRow{SDL_SCANCODE_3,            0x04},
    ScanCodeRow{SDL_SCANCODE_4,            0x05},
    ScanCodeRow{SDL_SCANCODE_5,            0x06},
    ScanCodeRow{SDL_SCANCODE_6,            0x07},
    ScanCodeRow{SDL_SCANCODE_7,            0x08},
    ScanCodeRow{SDL_SCANCODE_8,            0x09},
    ScanCodeRow{SDL_SCANCODE_9,            0x0A},
    ScanCodeRow{SDL_SCANCODE_0,            0x0B},
    ScanCodeRow{SDL_SCANCODE_MINUS,        0x0C},
    ScanCodeRow{SDL_SCANCODE_EQUALS,       0x0D},
    ScanCodeRow{SDL_SCANCODE_BACKSPACE,    0x0E},
    // second row
    ScanCodeRow{SDL_SCANCODE_TAB,          0x0F},
    ScanCodeRow{SDL_SCANCODE_Q,            0x10},
    ScanCodeRow{SDL_SCANCODE_W,            0x11},
    ScanCodeRow{SDL_SCANCODE_E,            0x12},
    ScanCodeRow{SDL_SCANCODE_R,            0x13},
    ScanCodeRow{SDL_SCANCODE_T,            0x14},
    ScanCodeRow{SDL_SCANCODE_Y,            0x15},
    ScanCodeRow{SDL_SCANCODE_U,            0x16},
    ScanCodeRow{SDL_SCANCODE_I,            0x17},
    ScanCodeRow{SDL_SCANCODE_O,            0x18},
    ScanCodeRow{SDL_SCANCODE_P,            0x19},
    ScanCodeRow{SDL_SCANCODE_LEFTBRACKET,  0x1A},
    ScanCodeRow{SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    ScanCodeRow{SDL_SCANCODE_RETURN,       0x1C},
    // third row
    ScanCodeRow{SDL_SCANCODE_LCTRL,        0x1D},
    ScanCodeRow{SDL_SCANCODE_A,            0x1E},
    ScanCodeRow{SDL_SCANCODE_S,            0x1F},
    ScanCodeRow{SDL_SCANCODE_D,            0x20},
    ScanCodeRow{SDL_SCANCODE_F,            0x21},
    ScanCodeRow{SDL_SCANCODE_G,            0x22},
    ScanCodeRow{SDL_SCANCODE_H,            0x23},
    ScanCodeRow{SDL_SCANCODE_J,            0x24},
    ScanCodeRow{SDL_SCANCODE_K,            0x25},
    ScanCodeRow{SDL_SCANCODE_L,            0x26},
    ScanCodeRow{SDL_SCANCODE_SEMICOLON,    0x27},
    ScanCodeRow{SDL_SCANCODE_APOSTROPHE,   0x28},
    ScanCodeRow{SDL_SCANCODE_GRAVE,        0x29},
    // fourth row
    ScanCodeRow{SDL_SCANCODE_LSHIFT,       0x2A},
    ScanCodeRow{SDL_SCANCODE_BACKSLASH,    0x2B},
    ScanCodeRow{SDL_SCANCODE_NONUSHASH,    0x2B},  // the same key where the layout reports it so
    ScanCodeRow{SDL_SCANCODE_Z,            0x2C},
    ScanCodeRow{SDL_SCANCODE_X,            0x2D},
    ScanCodeRow{SDL_SCANCODE_C,            0x2E},
    ScanCodeRow{SDL_SCANCODE_V,            0x2F},
    ScanCodeRow{SDL_SCANCODE_B,            0x30},
    ScanCodeRow{SDL_SCANCODE_N,            0x31},
    ScanCodeRow{SDL_SCANCODE_M,            0x32},
    ScanCodeRow{SDL_SCANCODE_COMMA,        0x33},
    ScanCodeRow{SDL_SCANCODE_PERIOD,       0x34},
    ScanCodeRow{SDL_SCANCODE_SLASH,        0x35},
    ScanCodeRow{SDL_SCANCODE_RSHIFT,       0x36},
    ScanCodeRow{SDL_SCANCODE_KP_MULTIPLY,  0x37},
    // bottom row
    ScanCodeRow{SDL_SCANCODE_LALT,         0x38},
    ScanCodeRow{SDL_SCANCODE_SPACE,        0x39},
    ScanCodeRow{SDL_SCANCODE_CAPSLOCK,     0x3A},
    // function keys (F11 is the host's own)
    ScanCodeRow{SDL_SCANCODE_F1,           0x3B},
    ScanCodeRow{SDL_SCANCODE_F2,           0x3C},
    ScanCodeRow{SDL_SCANCODE_F3,           0x3D},
    ScanCodeRow{SDL_SCANCODE_F4,           0x3E},
    ScanCodeRow{SDL_SCANCODE_F5,           0x3F},
    ScanCodeRow{SDL_SCANCODE_F6,           0x40},
    ScanCodeRow{SDL_SCANCODE_F7,           0x41},
    ScanCodeRow{SDL_SCANCODE_F8,           0x42},
    ScanCodeRow{SDL_SCANCODE_F9,           0x43},
    ScanCodeRow{SDL_SCANCODE_F10,          0x44},
    ScanCodeRow{SDL_SCANCODE_F12,          0x58},
    // lock keys
    ScanCodeRow{SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    ScanCodeRow{SDL_SCANCODE_SCROLLLOCK,   0x46},
    // keypad
    ScanCodeRow{SDL_SCANCODE_KP_7,         0x47},
    ScanCodeRow{SDL_SCANCODE_KP_8,         0x48},
    ScanCodeRow{SDL_SCANCODE_KP_9,         0x49},
    ScanCodeRow{SDL_SCANCODE_KP_MINUS,     0x4A},
    ScanCodeRow{SDL_SCANCODE_KP_4,         0x4B},
    ScanCodeRow{SDL_SCANCODE_KP_5,         0x4C},
    ScanCodeRow{SDL_SCANCODE_KP_6,         0x4D},
    ScanCodeRow{SDL_SCANCODE_KP_PLUS,      0x4E},
    ScanCodeRow{SDL_SCANCODE_KP_1,         0x4F},
    ScanCodeRow{SDL_SCANCODE_KP_2,         0x50},
    ScanCodeRow{SDL_SCANCODE_KP_3,         0x51},
    ScanCodeRow{SDL_SCANCODE_KP_0,         0x52},
    ScanCodeRow{SDL_SCANCODE_KP_PERIOD,    0x53},
    // the key between left Shift and Z on international keyboards
    ScanCodeRow{SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    // grey keys of the enhanced keyboard
    ScanCodeRow{SDL_SCANCODE_KP_ENTER,     0x1C},
    ScanCodeRow{SDL_SCANCODE_RCTRL,        0x1D},
    ScanCodeRow{SDL_SCANCODE_KP_DIVIDE,    0x35},
    ScanCodeRow{SDL_SCANCODE_RALT,         0x38},
    ScanCodeRow{SDL_SCANCODE_HOME,         0x47},
    ScanCodeRow{SDL_SCANCODE_UP,           0x48},
    ScanCodeRow{SDL_SCANCODE_PAGEUP,       0x49},
    ScanCodeRow{SDL_SCANCODE_LEFT,         0x4B},
    ScanCodeRow{SDL_SCANCODE_RIGHT,        0x4D},
    ScanCodeRow{SDL_SCANCODE_END,          0x4F},
    ScanCodeRow{SDL_SCANCODE_DOWN,         0x50},
    ScanCodeRow{SDL_SCANCODE_PAGEDOWN,     0x51},
    ScanCodeRow{SDL_SCANCODE_INSERT,       0x52},
    ScanCodeRow{SDL_SCANCODE_DELETE,       0x53},
};
// clang-format on

// The table indexed by SDL scancode, for the lookup on each key event.
constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> scanCodeIndex = [] {
    std::array<std::uint8_t, SDL_NUM_SCANCODES> index{};
    for (const ScanCodeRow& row : scanCodes) index[static_cast<std::size_t>(row.key)] = row.scan;
    return index;
}();

}  // namespace

std::span<const ScanCodeRow> scanCodeTable() {
    return scanCodes;
}

std::uint8_t pcScanCode(SDL_Scancode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < scanCodeIndex.size() ? scanCodeIndex[index] : 0;
}

std::optional<platform::KeyEvent> keyEventFor(const SDL_KeyboardEvent& key, std::string_view text) {
    if (key.keysym.scancode == fullScreenKey || key.keysym.sym == SDLK_MODE) return std::nullopt;
    const std::uint8_t scan = pcScanCode(key.keysym.scancode);
    if (scan == 0) return std::nullopt;
    const bool release = key.type == SDL_KEYUP;
    // With Ctrl or Alt held the virtual PC works the entry out from the scan
    // code alone, as the BIOS does.
    const bool ctrlOrAlt = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
    const std::uint8_t printed =
        release || ctrlOrAlt ? 0 : printedCharacter(text, *platform::glyphsInForce().unicode);
    return platform::KeyEvent{scan, printed, release};
}

}  // namespace desktop
