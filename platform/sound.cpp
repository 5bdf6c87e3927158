/*
 * Forwards each loudspeaker and delay call as a single request to the attached host and keeps no
 * state; silence and bell send frequency 0.
 */
#include "platform/sound.h"

#include "platform/host.h"
#include "platform/machine.h"

namespace platform {

void tone(int frequencyHz) { host().sound(SoundEvent{SoundEvent::Kind::tone, frequencyHz}); }

void silence() { host().sound(SoundEvent{SoundEvent::Kind::silence, 0}); }

void bell() { host().sound(SoundEvent{SoundEvent::Kind::bell, 0}); }

void pauseMs(std::uint32_t pauseMs) { host().pause(pauseMs); }

void pauseUntilInput(std::uint32_t pauseMs) { host().pauseUntilInput(pauseMs); }

}  // namespace platform
