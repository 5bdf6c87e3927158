#pragma once
// How the screens say what they show (platform/speech.h). A screen describes
// itself once, as an Announcement of callables that put its own data into
// words, and keeps a ShownScreen while it shows: the screen is announced as
// it appears (its name to the host; its title and focus, assertively), each
// move of its focus is said politely, and the words are built only when
// somebody listens. Shown screens stack: a box over a screen is the
// innermost while it shows.
//
// Listening may begin while a screen shows (a host's speech key): at the
// next point the program waits for input, moves a focus or says anything,
// the innermost shown screen is announced in full, as if it had just
// appeared, and everything said afterwards is complete.

#include <functional>
#include <string>
#include <string_view>

#include "platform/speech.h"
#include "screen/spoken_phrases.h"

namespace screen {

using Politeness = platform::Utterance::Politeness;

// Words for a listener (UTF-8), built only when somebody listens.
using Words = std::function<std::string()>;

struct Announcement {
    // The screen's name as it appears ("Main menu"), for the host; empty for
    // a box over another screen, which leaves the host's name as it was.
    std::string_view name{};
    // Said first as the screen appears: a box's whole text, a menu's
    // message. The name when not given.
    Words title{};
    // The focus with its place ("Periodic table, 1 of 4"): said after the
    // title as the screen appears ("Main menu. Periodic table, 1 of 4") and
    // alone when it moves. None for a box.
    Words focus{};
};

// While it lives, its screen is shown and the innermost screen announced.
class ShownScreen {
public:
    // Announces the screen: it has just appeared.
    explicit ShownScreen(Announcement announcement);
    ~ShownScreen();
    ShownScreen(const ShownScreen&) = delete;
    ShownScreen& operator=(const ShownScreen&) = delete;

    // Announces it again, as it appears again (a screen over it has gone).
    void announce() const;
    // Says the new focus, or the whole screen if listening has just begun.
    void focusMoved() const;

private:
    void sayWhole() const;

    Announcement announcement_;
    const ShownScreen* under_;
};

// Says what belongs to no screen's focus: a message that closes by itself,
// a typed character, the program's end.
void say(Politeness politeness, const Words& words);
void say(Politeness politeness, Phrase fixed);

// The program is about to wait for input (screen/key_reading).
void waitingForInput();

// Whether somebody listens: for work only a listener needs, done at a point
// of its own (a file read while a device fault's box can still be seen).
bool listening();

// Nothing shown, nobody heard: a fresh start.
void resetAnnouncements();

}  // namespace screen
