#pragma once
// The desktop host: runs the virtual PC in a window. Whenever the program
// waits, it sleeps in SDL's event wait, turns key presses into the PC's key
// events, shows the display when it changed, and plays the sound.

#include <SDL_events.h>

#include <cstdint>
#include <optional>
#include <string>

#include "host/core/pointer_visibility.h"
#include "host/core/waiting.h"
#include "host/pictures/graphics_recording.h"
#include "host/sdl/desktop_speech.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_video.h"
#include "platform/host.h"
#include "platform/pointer.h"

namespace sdl {

// Whether the host ends the program once its first frame is on the screen
// (for measuring start-up).
enum class FirstFrame : std::uint8_t { keepRunning, exitAfter };

// The waits are host/core's loops over the host's primitives.
class SdlHost final : public platform::Host, private host_core::WaitingHost {
public:
    // startDirectory: where the program was started, the last place for the picture key's pictures.
    // The host's recording is the graphics layer's operation sink while the host lives.
    SdlHost(ProgramWindow& window, FirstFrame firstFrame, std::string startDirectory);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void pause(std::uint32_t pauseMs) override;
    void pauseUntilInput(std::uint32_t pauseMs) override;
    void waitForInput(platform::Awaited awaited) override;
    void pollInput() override;
    void sound(platform::SoundEvent event) override;
    [[noreturn]] void endProgram(int status) override;

    // What the program says is spoken while speech is on (desktop_speech.h).
    bool listensToSpeech() const override { return speech_.on(); }
    void speak(platform::Utterance utterance) override { speech_.say(utterance); }
    // Speech from the start: --speech, or the desktop's screen reader is on.
    void startSpeech();

private:
    // The speech key: speech off, or on again, said either way.
    void toggleSpeech();
    // Tells on standard error, once, why there is no speech.
    void complainOfNoSpeech(const std::string& problem);
    void handlePendingEvents();
    void handleEvent(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleMouseButton(const SDL_MouseButtonEvent& button);
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    // Hands a pointer event at a window position to the PC, unless the
    // position is on the bars around the picture.
    void deliverPointerAt(platform::PointerAction action, bool doubleClick, int windowX, int windowY);
    void showPointerAsDue();

    // The primitives of the waits (host_core::WaitingHost).
    std::uint64_t nowMs() override;
    void takeArrivedInput() override { handlePendingEvents(); }
    void present() override;
    // A notice in the title running out, the arrow hiding, the end of a bell.
    std::optional<std::uint64_t> nextOwnChange(std::uint64_t /*nowMs*/) override;
    // Sleeps in SDL's event wait, and handles the event that woke it with any that follow.
    void sleepUntil(std::optional<std::uint64_t> wakeAtMs) override;

    void savePicture();

    ProgramWindow& window_;
    Speaker speaker_;
    FirstFrame firstFrame_;
    std::string startDirectory_;
    std::optional<std::uint64_t> lastPresentMs_;  // none before the first frame
    // The drawing operations, kept for the SVG of the picture key.
    pictures::GraphicsRecording recording_;
    host_core::PointerVisibility pointerVisibility_;
    bool pointerShown_ = true;
    DesktopSpeech speech_;
    bool complainedOfNoSpeech_ = false;
};

}  // namespace sdl
