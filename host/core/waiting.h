#pragma once
// The program's waits as a host with a clock and an event queue of its own
// carries them out (the desktop's and the browser's): a pause, a pause that
// input may end, and a blocking read's wait. The loops are the same for
// every such host; what a host does at each turn — take the input that
// arrived, show the display, sleep until an event or a time — it gives as a
// small set of primitives. The display is woken for its blinking here, so
// that a host sleeps while nothing changes and no longer.

#include <cstdint>
#include <optional>

#include "platform/input.h"

namespace host_core {

// What a host does for the waits; the loops below decide when.
class WaitingHost {
public:
    virtual ~WaitingHost() = default;

    // Milliseconds on the host's steady clock (the one the display's blink
    // phase is taken from).
    virtual std::uint64_t nowMs() = 0;
    // Hands whatever input has arrived to the PC's queues
    // (platform::deliverKey, platform::deliverPointer).
    virtual void takeArrivedInput() = 0;
    // Shows the display when its picture differs from the one shown.
    virtual void present() = 0;
    // The program is about to sleep until input arrives.
    virtual void showWaiting() {}
    // When something of the host's own changes by itself (a notice running
    // out, the arrow pointer hiding); none when nothing does.
    virtual std::optional<std::uint64_t> nextOwnChange(std::uint64_t /*nowMs*/) { return std::nullopt; }
    // Sleeps until input arrives or the clock reaches wakeAtMs (none: no
    // limit). What arrived may be left for takeArrivedInput.
    virtual void sleepUntil(std::optional<std::uint64_t> wakeAtMs) = 0;
};

// The earlier of two times; none only when both are none.
std::optional<std::uint64_t> earliest(std::optional<std::uint64_t> a, std::optional<std::uint64_t> b);

// When the host must next wake by itself: the display's next blink flip or
// the host's own next change.
std::optional<std::uint64_t> nextWake(WaitingHost& host, std::uint64_t nowMs);

// Platform::Host::pause: the whole pause, input taken and the display shown
// as they come.
void pause(WaitingHost& host, std::uint32_t pauseMs);
// Platform::Host::pauseUntilInput: as pause, ending as soon as input is
// queued.
void pauseUntilInput(WaitingHost& host, std::uint32_t pauseMs);
// Platform::Host::waitForInput: returns once input of the awaited kind is
// queued; sleeps meanwhile, waking only for the display and the host's own
// changes.
void waitForInput(WaitingHost& host, platform::Awaited awaited);

}  // namespace host_core
