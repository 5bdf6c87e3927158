#pragma once
// Speech on the desktop: what the program says (platform/speech.h) goes to
// speech-dispatcher, the service the desktop's own screen reader speaks
// through. A polite utterance is sent as text, which drops the older text
// still waiting; an assertive one first cancels whatever this program is
// still saying and goes as a message. The service's client library is loaded
// only when speech is switched on, so that a program without speech carries
// none of it; without the library or the service the program runs silently.
// The service is asked for a voice of the language the texts are in, chosen
// before speech is first switched on.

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
    // Loads the client library and connects to speech-dispatcher (at
    // $SPEECHD_ADDRESS when it is set) the first time. False, with the reason
    // in `problem`, when it cannot.
    bool switchOn(std::string& problem);
    // Says nothing more; what was said before is still heard out.
    void switchOff() { on_ = false; }
    void say(platform::Utterance utterance);

private:
    struct Service;  // the loaded client library and its connection
    struct ServiceCloser {
        void operator()(Service* service) const;
    };
    std::unique_ptr<Service, ServiceCloser> service_;
    bool on_ = false;
};

}  // namespace sdl
