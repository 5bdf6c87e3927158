#pragma once
// The PC loudspeaker and the delay service.

#include <cstdint>

namespace platform {

void tone(int frequencyHz);
void silence();
// The bell: a short beep that hosts play without holding the program up.
void bell();
constexpr int bellFrequencyHz = 800;
constexpr int bellDurationMs = 150;
// Waits pauseMs milliseconds (virtual time on the headless host).
void pauseMs(std::uint32_t pauseMs);
// The pause of a polling wait: at most pauseMs, ended early by a key or a
// pointer event arriving.
void pauseUntilInput(std::uint32_t pauseMs);

}  // namespace platform
