#pragma once
// The seam between the virtual PC and whatever runs it. The program is written
// blocking, as it was on the PC: whenever it has to wait (a pause, a blocking
// read, a poll that finds no input queued) the virtual PC hands control
// to the host, which feeds keys into the queue, shows the display, keeps the
// time and plays the sound. The desktop host does that with a real window and
// clock; the headless host with a key script and virtual time.

#include <cstdint>
#include <string_view>

#include "platform/input.h"
#include "platform/speech.h"

namespace platform {

struct SoundEvent {
    enum class Kind : std::uint8_t { tone, silence, bell };
    Kind kind = Kind::silence;
    int frequencyHz = 0;  // for tone
};

class Host {
public:
    virtual ~Host() = default;

    // The program pauses for pauseMs milliseconds; keys and pointer events
    // that arrive meanwhile go into their queues. Returns when the time is over.
    virtual void pause(std::uint32_t pauseMs) = 0;
    // The pause between two looks of a polling wait: as pause, but it may end
    // as soon as a key or a pointer event has been queued. A host whose input
    // cannot arrive during a pause just pauses.
    virtual void pauseUntilInput(std::uint32_t pauseMs) { pause(pauseMs); }
    // A blocking read found none of the input it takes queued
    // (platform::inputQueued(awaited)). Returns once such input is queued,
    // or, for a host that feeds its input a step at a time, after a step;
    // the caller checks again. Input of another kind that is queued (a
    // pointer event while a key is awaited) is no reason to return: the
    // caller would only call again at once.
    virtual void waitForInput(Awaited awaited) = 0;
    // A test for waiting input found the queues empty. Returns at once, after
    // delivering whatever input is due.
    virtual void pollInput() = 0;

    virtual void sound(SoundEvent event) = 0;

    // What the program says (platform/speech.h). A host that does not listen
    // keeps these defaults, and the program then works out nothing to say.
    virtual bool listensToSpeech() const { return false; }
    virtual void speak(Utterance /*utterance*/) {}
    virtual void screenNamed(std::string_view /*name*/) {}

    // The program ends with this exit status. Must not return.
    [[noreturn]] virtual void endProgram(int status) = 0;
};

}  // namespace platform
