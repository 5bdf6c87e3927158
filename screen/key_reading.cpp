#include "screen/key_reading.h"

#include <array>

#include "platform/keyboard.h"
#include "platform/sound.h"

namespace screen {

namespace {

// Keys without a character, by scan code.
struct ScanCommand {
    std::uint8_t scan;
    KeyCommand command;
};
// clang-format off
constexpr std::array<ScanCommand, 20> scanCommands{{
    {0x48, command::up},     {0x50, command::down},     {0x4B, command::left}, {0x4D, command::right},
    {0x49, command::pageUp}, {0x51, command::pageDown}, {0x47, command::home}, {0x4F, command::end},
    {0x3B, 16}, {0x3C, 17}, {0x3D, 18}, {0x3E, 19}, {0x3F, 20},  // F1 .. F5
    {0x40, 21}, {0x41, 22}, {0x42, 23}, {0x43, 24}, {0x44, 25},  // F6 .. F10
    {0x52, command::insert}, {0x53, command::del},
}};
// clang-format on

constexpr std::uint8_t ctrlNCharacter = 14;  // would equal Home
constexpr std::uint8_t ctrlYCharacter = 25;  // would equal F10

}  // namespace

KeyCommand commandFor(std::uint8_t character, std::uint8_t scan) {
    if (character != 0) {
        if (character == ctrlNCharacter) return command::ctrlN;
        if (character == ctrlYCharacter) return command::ctrlY;
        return character;
    }
    for (const ScanCommand& entry : scanCommands) {
        if (entry.scan == scan) return entry.command;
    }
    return scan;
}

KeyCommand readCommand() {
    const platform::KeyEntry entry = platform::readKey();
    return commandFor(entry.character, entry.scan);
}

void waitKey() {
    platform::pauseMs(5);
    while (!platform::keyWaiting()) platform::pauseMs(100);
    flushKeys();
    platform::pauseMs(200);
}

void flushKeys() { platform::flushKeyQueue(); }

}  // namespace screen
