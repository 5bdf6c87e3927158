/*
 * Carries out the program's waits on any WaitingHost by looping over its primitives: take arrived
 * input, present the display, then sleep until the nearest of a deadline, the display's next blink
 * flip and the host's own next change. Both pauses share pauseFor and differ only in whether
 * queued input ends them; waitForInput has no deadline.
 */
#include "host/core/waiting.h"

#include <algorithm>

#include "platform/display_blink.h"

namespace host_core {

namespace {

// What ends a pause: its time alone, or input queued too.
enum class EndOn : std::uint8_t { time, timeOrInput };

void pauseFor(WaitingHost& host, std::uint32_t pauseMs, EndOn endOn) {
    // The deadline is fixed once, so turns woken early never stretch the pause; a pause of 0 still
    // takes input and presents once.
    const std::uint64_t deadline = host.nowMs() + pauseMs;
    for (;;) {
        host.takeArrivedInput();
        host.present();
        if (endOn == EndOn::timeOrInput && platform::inputQueued()) return;
        const std::uint64_t now = host.nowMs();
        if (now >= deadline) return;
        host.sleepUntil(earliest(deadline, nextWake(host, now)));
    }
}

}  // namespace

std::optional<std::uint64_t> earliest(std::optional<std::uint64_t> a, std::optional<std::uint64_t> b) {
    // None only when both are none: earliest(500, none) is 500, earliest(500, 300) is 300.
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

std::optional<std::uint64_t> nextWake(WaitingHost& host, std::uint64_t nowMs) {
    return earliest(platform::nextBlinkFlip(nowMs, platform::blinkingOnDisplay()), host.nextOwnChange(nowMs));
}

void pause(WaitingHost& host, std::uint32_t pauseMs) { pauseFor(host, pauseMs, EndOn::time); }

void pauseUntilInput(WaitingHost& host, std::uint32_t pauseMs) { pauseFor(host, pauseMs, EndOn::timeOrInput); }

void waitForInput(WaitingHost& host, platform::Awaited awaited) {
    for (;;) {
        host.takeArrivedInput();
        if (platform::inputQueued(awaited)) return;
        host.present();
        host.showWaiting();
        // With nothing blinking and no host change pending, nextWake is none and the host sleeps
        // until input arrives.
        host.sleepUntil(nextWake(host, host.nowMs()));
    }
}

}  // namespace host_core
