#pragma once
// What the program says: the third output of the virtual PC, beside the
// display and the sound. Screens say what they show when they appear and when
// their focus moves, in short utterances of UTF-8 text; a host that reads
// them out (a screen reader's live region, a speech service, a log) listens,
// every other host ignores them. The screens say it through
// screen/announce.h, which asks speechWanted() before it builds any words, so
// that with nobody listening the program does nothing more than it would
// without speech (no extra file read, no text built); a host may begin or
// stop listening at any time.

#include <cstdint>
#include <string_view>

namespace platform {

struct Utterance {
    // polite: a move of the focus; what is still waiting to be said of an
    // earlier move is dropped for it. assertive: a new screen, a box, an
    // error; it interrupts whatever is being said. The host that speaks
    // carries the dropping and the interrupting out.
    enum class Politeness : std::uint8_t { polite, assertive };
    Politeness politeness = Politeness::polite;
    std::string_view text;  // UTF-8
};

// Whether the host listens to what the program says.
bool speechWanted();
void say(Utterance::Politeness politeness, std::string_view text);
// The name of the screen now shown ("Main menu", "Periodic table"), for a
// host that names its window or canvas after it; said on entering a screen.
void nameScreen(std::string_view name);

}  // namespace platform
