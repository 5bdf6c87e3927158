#pragma once
// Speech on the desktop: what the program says (platform/speech.h) goes to
// speech-dispatcher, the service the desktop's own screen reader speaks
// through. A polite utterance is sent as text, which drops the older text
// still waiting; an assertive one first cancels whatever this program is
// still saying and goes as a message. Without the service the program runs
// silently.

#include <libspeechd.h>

#include <memory>
#include <string>

#include "platform/speech.h"

namespace sdl {

class DesktopSpeech {
public:
    DesktopSpeech();
    ~DesktopSpeech();
    DesktopSpeech(const DesktopSpeech&) = delete;
    DesktopSpeech& operator=(const DesktopSpeech&) = delete;

    bool on() const { return on_; }
    // Connects to speech-dispatcher (at $SPEECHD_ADDRESS when it is set) the
    // first time. False, with the reason in `problem`, when it cannot.
    bool switchOn(std::string& problem);
    // Says nothing more; what was said before is still heard out.
    void switchOff();
    void say(platform::Utterance utterance);

private:
    struct Closer {
        void operator()(SPDConnection* connection) const;
    };
    std::unique_ptr<SPDConnection, Closer> connection_;
    bool on_ = false;
};

// Whether the desktop's screen reader is switched on: GNOME's accessibility
// setting, as gsettings reports it; false where there is no gsettings.
bool desktopScreenReaderOn();

}  // namespace sdl
