#pragma once
// The PC loudspeaker through SDL audio: a square wave at the frequency of the
// last tone until silence, and a short beep for the bell that does not hold
// the program up. The audio device opens with the first sound; where none
// can be opened the program carries on silently.

#include <SDL_audio.h>

#include <cstdint>
#include <optional>

#include "platform/host.h"

namespace sdl {

class Speaker {
public:
    void play(platform::SoundEvent event, std::uint64_t nowMs);
    // Stops the device while it only plays silence, so that an idle program
    // wakes no audio thread.
    void settle();
    // When the device may be stopped (the end of a bell); none while there is
    // nothing to wait for.
    std::optional<std::uint64_t> nextSettle() const;
    void close();

    // What the audio thread reads; changed under the device lock.
    struct Wave {
        int sampleRate = 0;
        std::uint32_t toneStep = 0;  // phase advance per sample of the tone, 0 for silence
        std::uint32_t bellStep = 0;  // phase advance per sample of the bell
        int bellSamplesLeft = 0;
        std::uint32_t phase = 0;
    };

private:
    bool openDevice();

    SDL_AudioDeviceID device_ = 0;
    bool unavailable_ = false;
    bool running_ = false;
    std::uint64_t bellEndsMs_ = 0;
    Wave wave_;
};

}  // namespace sdl
