/*
 * Carries the virtual PC's host calls to the browser functions of browser.h. The waits go to
 * host_core's loops, which call back the private primitives: nowMs, takeArrivedInput, present,
 * showWaiting, nextOwnChange and sleepUntil. Input runs from the page's queues through
 * takeArrivedInput into platform::deliverKey and host_core::deliverPointerAt, with
 * pointerVisibility_ and arrowShown_ following key presses and mouse use. Output goes the other
 * way: present picks the blink phase, and show renders into rgba_ only the rows that differ from
 * shown_ and hands them to the canvas. lastYieldMs_ is shared by sleepUntil and yieldWhenDue so
 * that the browser gets control at least every yieldIntervalMs.
 */
#include "host/web/web_host.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>

#include "host/core/picture_point.h"
#include "host/web/browser.h"
#include "host/web/dom_keys.h"
#include "platform/display.h"
#include "platform/display_blink.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/pointer.h"
#include "platform/sound.h"
#include "platform/text_console.h"
#include "platform/text_screen_utf8.h"

namespace web {

namespace {

// A program that polls for keys while it works lets the browser run at least
// this often (one frame of a 60 Hz display).
constexpr double yieldIntervalMs = 16;

// 0xRRGGBB to the bytes R, G, B, A of a canvas pixel, read as one
// little-endian word.
constexpr std::uint32_t canvasPixel(std::uint32_t rgb) {
    // Green stays in place, red and blue swap bytes and alpha is set to opaque. For 0x123456 (R
    // 0x12, G 0x34, B 0x56) the word is 0xFF563412, whose little-endian bytes are 12 34 56 FF.
    return 0xFF000000u | (rgb & 0x00FF00u) | ((rgb >> 16) & 0xFFu) | ((rgb & 0xFFu) << 16);
}
static_assert(canvasPixel(0x123456) == 0xFF563412u);

// The 16 standard colours as canvas pixels: the display is rendered in them.
platform::ColourValues canvasColours() {
    platform::ColourValues colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = canvasPixel(platform::standardPalette[i]);
    return colours;
}

}  // namespace

void WebHost::pause(std::uint32_t pauseMs) { host_core::pause(*this, pauseMs); }

void WebHost::pauseUntilInput(std::uint32_t pauseMs) { host_core::pauseUntilInput(*this, pauseMs); }

void WebHost::waitForInput(platform::Awaited awaited) { host_core::waitForInput(*this, awaited); }

std::uint64_t WebHost::nowMs() { return static_cast<std::uint64_t>(web::nowMs()); }

// The only wake-up the host adds to the wait loops is the arrow pointer hiding by itself, and
// pointerVisibility_ knows that time on its own.
std::optional<std::uint64_t> WebHost::nextOwnChange(std::uint64_t /*nowMs*/) { return pointerVisibility_.nextChange(); }

void WebHost::sleepUntil(std::optional<std::uint64_t> wakeAtMs) {
    int timeoutMs = -1;  // no limit
    if (wakeAtMs) {
        const std::uint64_t now = nowMs();
        // A wake time already past gives a timeout of 0, so the wait returns at once; a wait
        // longer than an int can hold is capped at its largest value.
        timeoutMs = static_cast<int>(std::min<std::uint64_t>(*wakeAtMs > now ? *wakeAtMs - now : 0, 0x7FFFFFFF));
    }
    web::waitForInput(timeoutMs);
    // The wait let the browser run, so the yield clock restarts and yieldWhenDue does not yield
    // again straight away.
    lastYieldMs_ = web::nowMs();
}

void WebHost::pollInput() {
    takeArrivedInput();
    // While input is queued the program goes on without rendering; only when it finds nothing does
    // it present the display and mark itself waiting.
    if (!platform::inputQueued()) {
        present();
        showWaiting();
    }
    yieldWhenDue();
}

void WebHost::showWaiting() {
    showProgramState(ProgramState::waiting);
    // The program's text cursor shows only while it reads typed text.
    showTextEntry(platform::blinkingOnDisplay().cursor);
}

void WebHost::yieldWhenDue() {
    // At most one yield every yieldIntervalMs; sleepMs(0) returns control to the page, during
    // which new events may queue, so they are taken right after.
    if (web::nowMs() - lastYieldMs_ < yieldIntervalMs) return;
    sleepMs(0);
    lastYieldMs_ = web::nowMs();
    takeArrivedInput();
}

void WebHost::takeArrivedInput() {
    deliverQueuedKeys();
    CanvasPointerEvent event;
    while (takeCanvasPointerEvent(event)) deliverPointer(event);
    if (takeMouseUse()) pointerVisibility_.mouseUsed();
    // Last, so that the arrow reflects the presses and mouse use just taken as well as the time.
    showArrowAsDue();
}

void WebHost::showArrowAsDue() {
    const bool shown = pointerVisibility_.shown(nowMs());
    // The page is called only on a change; arrowShown_ starts true to match a canvas that shows
    // the arrow.
    if (shown == arrowShown_) return;
    showArrow(shown);
    arrowShown_ = shown;
}

void WebHost::deliverQueuedKeys() {
    // takeKeyEvent cuts longer strings to fit these buffers and zero-terminates them.
    std::array<char, 32> code{};
    std::array<char, 32> key{};
    for (;;) {
        const int flags =
            takeKeyEvent(code.data(), static_cast<int>(code.size()), key.data(), static_cast<int>(key.size()));
        if (flags < 0) return;
        // A typed character has no physical key: it goes straight to the PC as a character and
        // does not count as a key press for the arrow.
        if ((flags & typedCharacter) != 0) {
            if (const std::optional<platform::KeyEvent> typed = typedKeyEvent(key.data())) platform::deliverKey(*typed);
            continue;
        }
        // Only presses count towards hiding the arrow; releases do not.
        if ((flags & keyReleased) == 0) pointerVisibility_.keyPressed(nowMs());
        const DomKeyEvent event{code.data(),
                                key.data(),
                                (flags & ctrlHeld) != 0,
                                (flags & altHeld) != 0,
                                (flags & altGraphHeld) != 0,
                                (flags & keyReleased) != 0};
        if (const std::optional<platform::KeyEvent> pcEvent = keyEventFor(event)) platform::deliverKey(*pcEvent);
    }
}

void WebHost::deliverPointer(const CanvasPointerEvent& event) {
    // The wheel counts its turns wherever they happen, so that a movement adds up.
    const int turns = event.kind == CanvasPointerEvent::Kind::wheel
                          ? wheelTurns_.turnsFor(event.timeMs, event.wheelDelta, event.wheelUnit)
                          : 0;
    const std::optional<host_core::PicturePoint> point = picturePointOnCanvas(event.box, event.x, event.y);
    // A wheel event outside the box has already been counted above and is dropped here.
    if (!point) return;
    switch (event.kind) {
        case CanvasPointerEvent::Kind::leftPress: {
            // Distances for the double click are measured in CSS pixels of the page, not in
            // picture pixels.
            const bool doubleClick = clickRun_.completesDoubleClick(event.timeMs, event.x, event.y);
            host_core::deliverPointerAt(*point, platform::PointerAction::leftPress, doubleClick);
            break;
        }
        case CanvasPointerEvent::Kind::rightPress:
            host_core::deliverPointerAt(*point, platform::PointerAction::rightPress, false);
            break;
        case CanvasPointerEvent::Kind::wheel: {
            const platform::PointerAction action =
                turns > 0 ? platform::PointerAction::wheelDown : platform::PointerAction::wheelUp;
            for (int i = 0; i < std::abs(turns); ++i) host_core::deliverPointerAt(*point, action, false);
            break;
        }
    }
}

void WebHost::present() { show(platform::blinkPhaseAt(nowMs(), platform::blinkingOnDisplay())); }

void WebHost::show(platform::BlinkPhase phase) {
    const platform::DisplayFrame frame = platform::currentFrame(phase);
    if (shown_ == frame) return;
    const platform::DisplaySize size = frame.size;
    if (size.width <= 0 || size.height <= 0) return;
    // A frame larger than rgba_ is not shown at all, so rendering never writes past the buffer.
    if (static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) > rgba_.size()) return;
    // The screen's text goes to the page again only for the first frame or a new frame version,
    // not for each blink.
    if (!shown_ || frame.version != shown_->version) showScreenText();
    const auto width = static_cast<std::size_t>(size.width);
    static const platform::ColourValues colours = canvasColours();
    for (const platform::RowRange& rows : platform::rowsToRedraw(shown_, frame).runs()) {
        // Each run of rows is rendered at its own offset in rgba_; showPictureRows then takes the
        // whole buffer and puts only those rows on the canvas.
        platform::renderDisplayRows(std::span(rgba_).subspan(static_cast<std::size_t>(rows.begin) * width), phase, rows,
                                    colours);
        showPictureRows(rgba_.data(), size.width, size.height, rows);
    }
    shown_ = frame;
}

void WebHost::showScreenText() {
    if (platform::showingGraphics())
        showGraphicsScreenAsSaid();
    else
        showTextScreenRows(platform::readableTextScreen());
}

void WebHost::speak(platform::Utterance utterance) {
    say(utterance.politeness == platform::Utterance::Politeness::assertive, utterance.text);
}

void WebHost::screenNamed(std::string_view name) { nameScreen(name); }

void WebHost::sound(platform::SoundEvent event) {
    switch (event.kind) {
        case platform::SoundEvent::Kind::tone:
            playTone(event.frequencyHz);
            break;
        case platform::SoundEvent::Kind::silence:
            playSilence();
            break;
        case platform::SoundEvent::Kind::bell:
            playBell(platform::bellFrequencyHz, platform::bellDurationMs);
            break;
    }
}

void WebHost::endProgram(int status) {
    show(platform::BlinkPhase{});  // the last picture holds still, with what blinks shown
    playSilence();
    showProgramState(ProgramState::ended);
    endHere(status);
}

}  // namespace web
