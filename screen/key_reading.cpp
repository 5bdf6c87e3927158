#include "screen/key_reading.h"

#include <array>
#include <optional>

#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/sound.h"
#include "screen/announce.h"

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

Input readInput(PointerMap map) {
    waitingForInput();
    for (;;) {
        platform::waitUntilInputWaiting();
        if (platform::queuedKeyCount() > 0) {
            const platform::KeyEntry entry = platform::readKey();
            return Input{commandFor(entry.character, entry.scan), 0};
        }
        const std::optional<platform::PointerEvent> event = platform::takePointerEvent();
        if (!event || map == nullptr) continue;
        const Input input = map(*event);
        if (input.command != 0) return input;
    }
}

namespace {

// A press of either button: a key to any screen that waits for one. The
// second press of a double click is not a fresh click: its first press has
// done the work.
bool isClick(const platform::PointerEvent& event) {
    return (event.action == platform::PointerAction::leftPress && !event.doubleClick) ||
           event.action == platform::PointerAction::rightPress;
}

// A key or a click waits; the pointer events before it that are not clicks
// (wheel turns, a double click's second press) are dropped.
bool keyOrClickWaiting() {
    for (;;) {
        if (!platform::inputWaiting()) return false;
        if (platform::queuedKeyCount() > 0) return true;
        const std::optional<platform::PointerEvent> event = platform::nextPointerEvent();
        if (event && isClick(*event)) return true;
        platform::takePointerEvent();
    }
}

}  // namespace

void waitKey() {
    waitingForInput();
    platform::pauseMs(5);
    while (!keyOrClickWaiting()) platform::pauseUntilInput(100);
    flushKeys();
    platform::pauseMs(200);
}

void flushKeys() {
    platform::flushKeyQueue();
    platform::flushPointerEvents();
}

}  // namespace screen
