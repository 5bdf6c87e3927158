#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "graphics/operation_sink.h"
#include "host/core/picture_point.h"
#include "host/sdl/picture_key.h"
#include "host/sdl/sdl_keys.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/text_console.h"

namespace sdl {

namespace {

// What the speech key says.
constexpr std::string_view speechOn = "Speech on.";
constexpr std::string_view speechOff = "Speech off.";

// A program that polls for keys in a busy loop while it draws sees its
// display at most this often; a wait shows it at once.
constexpr std::uint64_t pollPresentIntervalMs = 15;

// The text the layout typed with the key press just taken from the queue:
// SDL queues it as the very next event.
std::string_view textTypedWith(SDL_Event& next) {
    SDL_PumpEvents();
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return {};
    if (next.type != SDL_TEXTINPUT) return {};
    if (SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) != 1) return {};
    return next.text.text;
}

}  // namespace

SdlHost::SdlHost(ProgramWindow& window, FirstFrame firstFrame, std::string startDirectory)
    : window_(window), firstFrame_(firstFrame), startDirectory_(std::move(startDirectory)) {
    graphics::setOperationSink(&recording_);
}

SdlHost::~SdlHost() { graphics::setOperationSink(nullptr); }

void SdlHost::pause(std::uint32_t pauseMs) { host_core::pause(*this, pauseMs); }

void SdlHost::pauseUntilInput(std::uint32_t pauseMs) { host_core::pauseUntilInput(*this, pauseMs); }

void SdlHost::waitForInput(platform::Awaited awaited) { host_core::waitForInput(*this, awaited); }

void SdlHost::pollInput() {
    handlePendingEvents();
    if (!lastPresentMs_ || SDL_GetTicks64() - *lastPresentMs_ >= pollPresentIntervalMs) present();
}

void SdlHost::sound(platform::SoundEvent event) { speaker_.play(event, SDL_GetTicks64()); }

void SdlHost::endProgram(int status) {
    // The sound stops and its thread ends here. The window and the rest go
    // with the process: the window system frees them when it ends. Taking the
    // window down through SDL first (2.26 on X11) can race SDL's own wake-up
    // message to that window, and the X error that follows ends the process
    // with status 1 instead of the program's.
    speaker_.close();
    std::exit(status);
}

void SdlHost::handlePendingEvents() {
    SDL_Event event{};
    while (SDL_PollEvent(&event) != 0) handleEvent(event);
    speaker_.settle();
    showPointerAsDue();
}

void SdlHost::showPointerAsDue() {
    const bool shown = pointerVisibility_.shown(SDL_GetTicks64());
    if (shown == pointerShown_) return;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    pointerShown_ = shown;
}

std::uint64_t SdlHost::nowMs() { return SDL_GetTicks64(); }

std::optional<std::uint64_t> SdlHost::nextOwnChange(std::uint64_t /*nowMs*/) {
    return host_core::earliest(host_core::earliest(window_.nextNoticeEnd(), pointerVisibility_.nextChange()),
                               speaker_.nextSettle());
}

void SdlHost::sleepUntil(std::optional<std::uint64_t> wakeAtMs) {
    SDL_Event event{};
    int got = 0;
    if (wakeAtMs) {
        const std::uint64_t now = SDL_GetTicks64();
        const std::uint64_t timeout = *wakeAtMs > now ? *wakeAtMs - now : 0;
        got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::uint64_t>(timeout, 0x7FFFFFFF)));
    } else {
        got = SDL_WaitEvent(&event);
    }
    if (got != 0) handleEvent(event);
    handlePendingEvents();
}

void SdlHost::present() {
    const std::uint64_t now = SDL_GetTicks64();
    if (!window_.presentIfChanged(now)) return;
    lastPresentMs_ = now;
    if (firstFrame_ == FirstFrame::exitAfter) endProgram(0);
}

// A failure to write is told in the title and changes nothing else.
void SdlHost::savePicture() {
    const std::uint64_t now = SDL_GetTicks64();
    const std::time_t clock = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&clock, &localTime);
    window_.showNotice(
        savePictures(picturesFolderOfUser(startDirectory_), localTime, recording_, window_.shownPhaseAt(now)), now);
}

void SdlHost::startSpeech() {
    std::string problem;
    if (!speech_.switchOn(problem)) complainOfNoSpeech(problem);
}

void SdlHost::toggleSpeech() {
    if (speech_.on()) {
        speech_.say({platform::Utterance::Politeness::assertive, speechOff});
        speech_.switchOff();
        return;
    }
    std::string problem;
    if (!speech_.switchOn(problem)) {
        complainOfNoSpeech(problem);
        return;
    }
    speech_.say({platform::Utterance::Politeness::assertive, speechOn});
}

void SdlHost::complainOfNoSpeech(const std::string& problem) {
    if (std::exchange(complainedOfNoSpeech_, true)) return;
    std::fprintf(stderr, "elemarium: no speech: %s\n", problem.c_str());
}

void SdlHost::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            platform::requestClose();  // ends the program as Quit does; does not return
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.type == SDL_KEYDOWN) pointerVisibility_.keyPressed(SDL_GetTicks64());
            handleKey(event.key);
            break;
        case SDL_MOUSEMOTION:
            // A touch moves no arrow: SDL marks the mouse events it makes of touches.
            if (event.motion.which != SDL_TOUCH_MOUSEID) pointerVisibility_.mouseUsed();
            break;
        case SDL_MOUSEBUTTONDOWN:
            handleMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    window_.invalidate();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;  // text input is taken with its key press; the rest does not concern the PC
    }
}

void SdlHost::handleKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.scancode == fullScreenKey) {
        if (key.type == SDL_KEYDOWN && key.repeat == 0) window_.toggleFullScreen();
        return;
    }
    if (key.keysym.scancode == pictureKey) {
        if (key.type == SDL_KEYDOWN && key.repeat == 0) savePicture();
        return;
    }
    if (key.keysym.scancode == speechKey) {
        if (key.type == SDL_KEYDOWN && key.repeat == 0) toggleSpeech();
        return;
    }
    SDL_Event next{};
    const std::string_view text = key.type == SDL_KEYDOWN ? textTypedWith(next) : std::string_view{};
    if (const std::optional<platform::KeyEvent> event = keyEventFor(key, text)) platform::deliverKey(*event);
}

// Touches come as these presses too: SDL makes a left press of a tap.
void SdlHost::handleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which != SDL_TOUCH_MOUSEID) pointerVisibility_.mouseUsed();
    switch (button.button) {
        case SDL_BUTTON_LEFT:
            // Every second press of a run of quick clicks completes a double click.
            deliverPointerAt(platform::PointerAction::leftPress, button.clicks % 2 == 0, button.x, button.y);
            break;
        case SDL_BUTTON_RIGHT:
            deliverPointerAt(platform::PointerAction::rightPress, false, button.x, button.y);
            break;
        default:
            break;
    }
}

void SdlHost::handleWheel(const SDL_MouseWheelEvent& wheel) {
    pointerVisibility_.mouseUsed();
    const int turn = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (turn == 0) return;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    deliverPointerAt(turn > 0 ? platform::PointerAction::wheelUp : platform::PointerAction::wheelDown, false, x, y);
}

void SdlHost::deliverPointerAt(platform::PointerAction action, bool doubleClick, int windowX, int windowY) {
    if (const std::optional<host_core::PicturePoint> point = window_.pictureAt(windowX, windowY)) {
        host_core::deliverPointerAt(*point, action, doubleClick);
    }
}

}  // namespace sdl
