/*
 * Forwards utterances and screen names to the host, asking before each call whether it listens,
 * since that may change at any time.
 */
#include "platform/speech.h"

#include "platform/host.h"
#include "platform/machine.h"

namespace platform {

bool speechWanted() { return host().listensToSpeech(); }

void say(Utterance::Politeness politeness, std::string_view text) {
    if (speechWanted()) host().speak(Utterance{politeness, text});
}

void nameScreen(std::string_view name) {
    if (speechWanted()) host().screenNamed(name);
}

}  // namespace platform
