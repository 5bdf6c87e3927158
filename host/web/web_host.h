#pragma once
// The web host: runs the virtual PC in a browser tab. Whenever the program
// waits, its C++ stack is set aside (the wait is a promise of the page) until
// a key or pointer event arrives or the display must blink; key events
// become the PC's key events, presses and wheel turns on the canvas its
// pointer events, the display goes onto the page's canvas when it changed,
// the sound goes to the page's audio, and what the program says and the text
// of its screen go to the page for screen readers.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/core/pointer_visibility.h"
#include "host/core/waiting.h"
#include "host/web/browser.h"
#include "host/web/canvas_pointer.h"
#include "platform/display_changes.h"
#include "platform/display_render.h"
#include "platform/host.h"

namespace web {

// The waits are host/core's loops over the host's primitives.
class WebHost final : public platform::Host, private host_core::WaitingHost {
public:
    void pause(std::uint32_t pauseMs) override;
    void pauseUntilInput(std::uint32_t pauseMs) override;
    void waitForInput(platform::Awaited awaited) override;
    void pollInput() override;
    void sound(platform::SoundEvent event) override;
    // The browser cannot know whether a screen reader runs: the page always
    // carries what the program says.
    bool listensToSpeech() const override { return true; }
    void speak(platform::Utterance utterance) override;
    void screenNamed(std::string_view name) override;
    [[noreturn]] void endProgram(int status) override;

private:
    // The primitives of the waits (host_core::WaitingHost).
    std::uint64_t nowMs() override;
    // Takes the page's key and pointer events into the PC's queues, and
    // shows or hides the arrow pointer as they and the time have it.
    void takeArrivedInput() override;
    // Shows the display when the picture differs from the one shown.
    void present() override;
    // Shows that the program waits for input, and whether for typed text.
    void showWaiting() override;
    // When the arrow pointer hides by itself.
    std::optional<std::uint64_t> nextOwnChange(std::uint64_t /*nowMs*/) override;
    // Awaits the page's promise of input, or of the time.
    void sleepUntil(std::optional<std::uint64_t> wakeAtMs) override;

    void deliverQueuedKeys();
    void deliverPointer(const CanvasPointerEvent& event);
    // Shows or hides the canvas's arrow pointer when its visibility changed.
    void showArrowAsDue();
    // Shows the display in the blink phase: renders, converts and puts on
    // the canvas the rows that differ from the frame shown.
    void show(platform::BlinkPhase phase);
    // Gives the page the text of the screen now shown.
    void showScreenText();
    // Lets the browser run, so that the page stays live and what was
    // presented is painted, when the program has not waited for a while.
    void yieldWhenDue();

    // The display as the canvas takes it, as large as the largest picture:
    // fixed, so that nothing fills it before the first frame is rendered.
    std::array<std::uint32_t, platform::graphicsWidth * platform::maxPictureHeight> rgba_{};
    std::optional<platform::DisplayFrame> shown_;  // none before the first frame
    double lastYieldMs_ = 0;
    ClickRun clickRun_;
    WheelTurns wheelTurns_;
    host_core::PointerVisibility pointerVisibility_;
    bool arrowShown_ = true;  // as the canvas shows it
};

}  // namespace web
