#pragma once
// Key reading for every key loop: a keystroke becomes a KeyCommand, one
// number space for cursor keys, page keys, function keys and characters. A
// pointer event becomes the command of the key that does the same on the
// screen that reads it, or a place on that screen.

#include <cstdint>

#include "platform/pointer.h"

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
// The pointer chose a place (Input::place): beyond every key's command.
constexpr KeyCommand point = 0x100;
}  // namespace command

// What a loop reads: a key's command, or what a pointer event comes to on
// its screen (a key's command, or command::point with the place: a cell, a
// row, a column, as the screen numbers them).
struct Input {
    KeyCommand command = 0;
    int place = 0;
    friend bool operator==(const Input&, const Input&) = default;
};
// A screen's reading of a pointer event; command 0 for nothing.
using PointerMap = Input (*)(const platform::PointerEvent& event);

// The command of a key-queue entry.
KeyCommand commandFor(std::uint8_t character, std::uint8_t scan);

// Takes the next keystroke or pointer event, waiting for one. Pointer events
// the map makes nothing of (or all of them, without a map) are passed over.
Input readInput(PointerMap map);
// Waits for any key or click and discards it with everything else typed or
// clicked.
void waitKey();
// Empties the key queue and the pointer queue.
void flushKeys();

}  // namespace screen
