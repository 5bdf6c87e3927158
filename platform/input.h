#pragma once
// Input as the program's waits see it: a key in the keyboard's queue
// (platform/keyboard.h) or an event in the pointing device's
// (platform/pointer.h). Every wait of the program, and every host deciding
// whether to go on waiting, asks the same question here.

#include <cstdint>

namespace platform {

// What a blocking read takes: a key or a pointer event, or a key alone.
enum class Awaited : std::uint8_t { anyInput, key };

// True when a key or a pointer event is queued. Asks the host nothing.
bool inputQueued();
// True when input of the kind is queued. Asks the host nothing.
bool inputQueued(Awaited awaited);
// True when a key or a pointer event is waiting. With both queues empty the
// host is polled first.
bool inputWaiting();
// Waits until a key or a pointer event is waiting, without taking it.
void waitUntilInputWaiting();

}  // namespace platform
