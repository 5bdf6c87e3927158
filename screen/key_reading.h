#pragma once
// Key reading for every key loop: a keystroke becomes a KeyCommand, one
// number space for cursor keys, page keys, function keys and characters.

#include <cstdint>

namespace screen {

using KeyCommand = std::uint16_t;

// The commands the loops act on.
namespace command {
constexpr KeyCommand up = 1;
constexpr KeyCommand down = 2;
constexpr KeyCommand left = 3;
constexpr KeyCommand right = 4;
constexpr KeyCommand pageUp = 5;
constexpr KeyCommand pageDown = 6;
constexpr KeyCommand backspace = 8;
constexpr KeyCommand tab = 9;
constexpr KeyCommand enter = 13;
constexpr KeyCommand home = 14;
constexpr KeyCommand end = 15;
constexpr KeyCommand f1 = 16;
constexpr KeyCommand f2 = 17;
constexpr KeyCommand f3 = 18;
constexpr KeyCommand f4 = 19;
constexpr KeyCommand f5 = 20;
constexpr KeyCommand f6 = 21;
constexpr KeyCommand f7 = 22;
constexpr KeyCommand f8 = 23;
constexpr KeyCommand f9 = 24;
constexpr KeyCommand f10 = 25;
constexpr KeyCommand escape = 27;
constexpr KeyCommand insert = 28;
constexpr KeyCommand del = 29;
constexpr KeyCommand ctrlN = 240;
constexpr KeyCommand ctrlY = 241;
}  // namespace command

// The command of a key-queue entry.
KeyCommand commandFor(std::uint8_t character, std::uint8_t scan);

// Takes the next keystroke, waiting for one, as a KeyCommand.
KeyCommand readCommand();
// Waits for any key and discards it with everything else typed.
void waitKey();
// Empties the key queue.
void flushKeys();

}  // namespace screen
