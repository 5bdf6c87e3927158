#pragma once
// The PC loudspeaker and the delay service.

#include <cstdint>

namespace platform {

void tone(int frequencyHz);
void silence();
void bell();
// Waits pauseMs milliseconds (virtual time on the headless host).
void pauseMs(std::uint32_t pauseMs);

}  // namespace platform
