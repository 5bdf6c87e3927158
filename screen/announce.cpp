#include "screen/announce.h"

#include <utility>

namespace screen {

namespace {

struct Announcer {
    const ShownScreen* innermost = nullptr;
    // Whether somebody listened at the last look.
    bool heard = false;
};

Announcer announcer;

// Looks whether somebody listens; true when listening began since the last
// look.
bool listeningBegan() {
    const bool heard = platform::speechWanted();
    const bool heardBefore = std::exchange(announcer.heard, heard);
    return heard && !heardBefore;
}

// Listening has begun: the innermost screen in full, as if it had just
// appeared.
void announceInnermost() {
    if (announcer.innermost != nullptr) announcer.innermost->announce();
}

}  // namespace

ShownScreen::ShownScreen(Announcement announcement)
    : announcement_(std::move(announcement)), under_(announcer.innermost) {
    announcer.innermost = this;
    announce();
}

ShownScreen::~ShownScreen() { announcer.innermost = under_; }

void ShownScreen::announce() const {
    announcer.heard = platform::speechWanted();
    if (announcer.heard) sayWhole();
}

void ShownScreen::focusMoved() const {
    if (listeningBegan()) {
        announceInnermost();
        if (announcer.innermost == this) return;  // its focus has just been said
    }
    if (announcer.heard && announcement_.focus) platform::say(Politeness::polite, announcement_.focus());
}

void ShownScreen::sayWhole() const {
    if (!announcement_.name.empty()) platform::nameScreen(announcement_.name);
    const std::string title = announcement_.title ? announcement_.title() : std::string(announcement_.name);
    if (!announcement_.focus) {
        platform::say(Politeness::assertive, title);
        return;
    }
    const std::string focus = announcement_.focus();
    platform::say(Politeness::assertive, title.empty() ? focus : phrase(Phrase::screenWithFocus, {title, focus}));
}

void say(Politeness politeness, const Words& words) {
    if (listeningBegan()) announceInnermost();
    if (announcer.heard) platform::say(politeness, words());
}

void say(Politeness politeness, Phrase fixed) {
    say(politeness, [fixed] { return std::string(phrase(fixed)); });
}

void waitingForInput() {
    if (listeningBegan()) announceInnermost();
}

bool listening() { return platform::speechWanted(); }

void resetAnnouncements() { announcer = Announcer{}; }

}  // namespace screen
