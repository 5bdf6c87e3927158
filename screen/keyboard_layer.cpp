#include "screen/keyboard_layer.h"

#include <array>
#include <cstdint>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "screen/kamenicky.h"

namespace screen {

namespace {

namespace scanCode = platform::scanCode;

constexpr std::uint8_t deadKeyScan = scanCode::equals;  // right of minus on the top row

enum class PendingAccent : std::uint8_t { none, acute, caronOrRing };

// Whether the layer is on is whether its hook is installed in the platform;
// the accent survives switching off and on.
struct KeyboardLayer {
    PendingAccent pendingAccent = PendingAccent::none;
};

KeyboardLayer layer;

consteval std::uint8_t k(char32_t c) { return kamenickyByte(c); }

// The number row and two more keys, by scan code: what each types without
// and with the left Shift key (right Shift leaves the keyboard's own
// characters). Kamenický bytes.
struct LayoutKey {
    std::uint8_t scan;
    std::uint8_t plain;
    std::uint8_t leftShift;
};
// clang-format off
constexpr std::array<LayoutKey, 12> layoutKeys{{
    // key                    plain      left Shift
    {scanCode::digit1,        k(U'+'),   k(U'1')},
    {scanCode::digit2,        k(U'ě'),   k(U'2')},
    {scanCode::digit3,        k(U'š'),   k(U'3')},
    {scanCode::digit4,        k(U'č'),   k(U'4')},
    {scanCode::digit5,        k(U'ř'),   k(U'5')},
    {scanCode::digit6,        k(U'ž'),   k(U'6')},
    {scanCode::digit7,        k(U'ý'),   k(U'7')},
    {scanCode::digit8,        k(U'á'),   k(U'8')},
    {scanCode::digit9,        k(U'í'),   k(U'9')},
    {scanCode::digit0,        k(U'é'),   k(U'0')},
    {scanCode::leftBracket,   k(U'ú'),   k(U'[')},
    {scanCode::semicolon,     k(U'ů'),   k(U';')},
}};

// The letters the dead key changes: the letter typed, what it becomes after
// the dead key alone (acute) and after Shift with the dead key (caron or
// ring); a letter that takes no such accent stays itself. Small letters
// first, then the capitals in the same order. Kamenický bytes.
struct AccentedLetter {
    std::uint8_t base;
    std::uint8_t acute;
    std::uint8_t caronOrRing;
};
constexpr std::array<AccentedLetter, 28> accentedLetters{{
    {k(U'a'), k(U'á'), k(U'a')},
    {k(U'c'), k(U'c'), k(U'č')},
    {k(U'd'), k(U'd'), k(U'ď')},
    {k(U'e'), k(U'é'), k(U'ě')},
    {k(U'i'), k(U'í'), k(U'i')},
    {k(U'l'), k(U'ĺ'), k(U'ľ')},
    {k(U'n'), k(U'n'), k(U'ň')},
    {k(U'o'), k(U'ó'), k(U'o')},
    {k(U'r'), k(U'r'), k(U'ř')},
    {k(U's'), k(U's'), k(U'š')},
    {k(U't'), k(U't'), k(U'ť')},
    {k(U'u'), k(U'ú'), k(U'ů')},
    {k(U'y'), k(U'ý'), k(U'y')},
    {k(U'z'), k(U'z'), k(U'ž')},
    {k(U'A'), k(U'Á'), k(U'A')},
    {k(U'C'), k(U'C'), k(U'Č')},
    {k(U'D'), k(U'D'), k(U'Ď')},
    {k(U'E'), k(U'É'), k(U'Ě')},
    {k(U'I'), k(U'Í'), k(U'I')},
    {k(U'L'), k(U'Ĺ'), k(U'Ľ')},
    {k(U'N'), k(U'N'), k(U'Ň')},
    {k(U'O'), k(U'Ó'), k(U'O')},
    {k(U'R'), k(U'R'), k(U'Ř')},
    {k(U'S'), k(U'S'), k(U'Š')},
    {k(U'T'), k(U'T'), k(U'Ť')},
    {k(U'U'), k(U'Ú'), k(U'Ů')},
    {k(U'Y'), k(U'Ý'), k(U'Y')},
    {k(U'Z'), k(U'Z'), k(U'Ž')},
}};
// clang-format on

// Every letter above is in the code page (kamenickyByte gives 0 otherwise).
consteval bool allInCodePage() {
    for (const LayoutKey& key : layoutKeys) {
        if (key.plain == 0 || key.leftShift == 0) return false;
    }
    for (const AccentedLetter& letter : accentedLetters) {
        if (letter.base == 0 || letter.acute == 0 || letter.caronOrRing == 0) return false;
    }
    return true;
}
static_assert(allInCodePage());

// The dead key sets the accent and types nothing.
bool swallowDeadKey(const platform::KeyEvent& press) {
    if (press.scan != deadKeyScan) return false;
    const bool shift = platform::leftShiftHeld() || platform::rightShiftHeld();
    layer.pendingAccent = shift ? PendingAccent::caronOrRing : PendingAccent::acute;
    return true;
}

// A pending accent goes on the entry's character and the layout is not
// consulted; otherwise the layout table decides by scan code, unless right
// Shift asks for the keyboard's own character.
void translateEntry(platform::KeyEntry& queued) {
    if (layer.pendingAccent != PendingAccent::none) {
        for (const AccentedLetter& letter : accentedLetters) {
            if (letter.base != queued.character) continue;
            queued.character = layer.pendingAccent == PendingAccent::acute ? letter.acute : letter.caronOrRing;
            break;
        }
        layer.pendingAccent = PendingAccent::none;
        return;
    }
    if (platform::rightShiftHeld()) return;
    for (const LayoutKey& key : layoutKeys) {
        if (key.scan != queued.scan) continue;
        queued.character = platform::leftShiftHeld() ? key.leftShift : key.plain;
        return;
    }
}

constexpr platform::KeyHook czechKeys{swallowDeadKey, translateEntry};

}  // namespace

void startKeyTranslation() { platform::setKeyHook(&czechKeys); }

void stopKeyTranslation() { platform::setKeyHook(nullptr); }

void resetKeyTranslation() {
    layer = KeyboardLayer{};
    platform::setKeyHook(nullptr);
}

}  // namespace screen
