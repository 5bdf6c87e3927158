/*
 * Opens a frameless window over the whole screen and fills it with one pattern character and
 * attribute.
 */
#include "screen/background.h"

namespace screen {

namespace {

constexpr std::uint8_t patternCharacter = 0xB0;  // light shade
constexpr std::uint8_t patternAttribute = 0x07;

}  // namespace

void openBackground() {
    openWindow(wholeScreen, {});
    paintBackground();
}

void paintBackground() { fillWindow(patternCharacter, patternAttribute); }

}  // namespace screen
