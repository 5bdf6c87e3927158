#include "host/sdl/sdl_audio.h"

#include <SDL.h>

#include <span>

#include "host/sdl/quiet_standard_error.h"
#include "platform/sound.h"

namespace sdl {

namespace {

constexpr int wantedSampleRate = 44100;
constexpr Uint16 bufferSamples = 1024;  // about 23 ms: latency a tone change may have
constexpr Sint16 amplitude = 6000;

// The phase step of a square wave, the phase being a 32-bit fraction of a cycle.
std::uint32_t phaseStep(int frequencyHz, int sampleRate) {
    // Above half the sample rate the wave would alias into a wrong pitch; the PC's
    // speaker could not be heard there either.
    if (frequencyHz <= 0 || frequencyHz >= sampleRate / 2) return 0;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(frequencyHz) << 32) /
                                      static_cast<std::uint64_t>(sampleRate));
}

void fillSamples(void* userdata, Uint8* stream, int length) {
    auto& wave = *static_cast<Speaker::Wave*>(userdata);
    const std::span<Sint16> samples(reinterpret_cast<Sint16*>(stream),
                                    static_cast<std::size_t>(length) / sizeof(Sint16));
    for (Sint16& sample : samples) {
        std::uint32_t step = wave.toneStep;
        if (wave.bellSamplesLeft > 0) {
            step = wave.bellStep;
            --wave.bellSamplesLeft;
        }
        if (step == 0) {
            sample = 0;
            continue;
        }
        wave.phase += step;
        sample = (wave.phase & 0x80000000u) != 0 ? static_cast<Sint16>(-amplitude) : amplitude;
    }
}

}  // namespace

bool Speaker::openDevice() {
    if (device_ != 0) return true;
    if (unavailable_) return false;
    unavailable_ = true;  // one attempt: a missing device stays missing for this run
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = wantedSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    wanted.callback = fillSamples;
    wanted.userdata = &wave_;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    unavailable_ = false;
    wave_.sampleRate = obtained.freq;
    wave_.bellStep = phaseStep(platform::bellFrequencyHz, obtained.freq);
    return true;
}

void Speaker::play(platform::SoundEvent event, std::uint64_t nowMs) {
    using Kind = platform::SoundEvent::Kind;
    if (event.kind == Kind::silence && !running_) return;
    if (!openDevice()) return;
    SDL_LockAudioDevice(device_);
    switch (event.kind) {
        case Kind::tone:
            wave_.toneStep = phaseStep(event.frequencyHz, wave_.sampleRate);
            break;
        case Kind::silence:
            wave_.toneStep = 0;
            break;
        case Kind::bell:
            wave_.bellSamplesLeft = wave_.sampleRate * platform::bellDurationMs / 1000;
            bellEndsMs_ = nowMs + platform::bellDurationMs;
            break;
    }
    const bool sounding = wave_.toneStep != 0 || wave_.bellSamplesLeft > 0;
    SDL_UnlockAudioDevice(device_);
    if (sounding && !running_) {
        SDL_PauseAudioDevice(device_, 0);
        running_ = true;
    }
    if (!sounding) settle();
}

void Speaker::settle() {
    if (!running_) return;
    SDL_LockAudioDevice(device_);
    const bool sounding = wave_.toneStep != 0 || wave_.bellSamplesLeft > 0;
    SDL_UnlockAudioDevice(device_);
    if (sounding) return;
    SDL_PauseAudioDevice(device_, 1);
    running_ = false;
}

std::optional<std::uint64_t> Speaker::nextSettle() const {
    // A tone sounds until the program silences it; only a bell ends by itself.
    if (!running_ || wave_.toneStep != 0) return std::nullopt;
    // The device plays the bell's last samples up to a buffer later than its nominal end.
    return bellEndsMs_ + 1000u * bufferSamples / static_cast<unsigned>(wave_.sampleRate) + 1;
}

void Speaker::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    running_ = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sdl
