#include "screen/key_reading.h"

#include <array>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/sound.h"

namespace screen {

namespace {

namespace scanCode = platform::scanCode;

// Keys without a character, by scan code.
struct ScanCommand {
    std::uint8_t scan;
    KeyCommand command;
};
// clang-format off
constexpr std::array<ScanCommand, 20> scanCommands{{
    {scanCode::up,     command::up},     {scanCode::down,     command::down},
    {scanCode::left,   command::left},   {scanCode::right,    command::right},
    {scanCode::pageUp, command::pageUp}, {scanCode::pageDown, command::pageDown},
    {scanCode::home,   command::home},   {scanCode::end,      command::end},
    {scanCode::f1, command::f1}, {scanCode::f2, command::f2}, {scanCode::f3, command::f3}, {scanCode::f4, command::f4},
    {scanCode::f5, command::f5}, {scanCode::f6, command::f6}, {scanCode::f7, command::f7}, {scanCode::f8, command::f8},
    {scanCode::f9, command::f9}, {scanCode::f10, command::f10},
    {scanCode::insert, command::insert}, {scanCode::del, command::del},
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
