#include "host/sdl/desktop_speech.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sdl {

namespace {

constexpr const char* clientName = "elemarium";
// The program's texts are English; the voice is chosen for them.
constexpr const char* language = "en";

}  // namespace

void DesktopSpeech::Closer::operator()(SPDConnection* connection) const { spd_close(connection); }

DesktopSpeech::DesktopSpeech() = default;
DesktopSpeech::~DesktopSpeech() = default;

bool DesktopSpeech::switchOn(std::string& problem) {
    if (!connection_) {
        char* error = nullptr;
        connection_.reset(spd_open2(clientName, "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error));
        if (!connection_) {
            problem = error != nullptr ? error : "speech-dispatcher cannot be reached";
            std::free(error);
            return false;
        }
        spd_set_language(connection_.get(), language);
    }
    on_ = true;
    return true;
}

void DesktopSpeech::switchOff() { on_ = false; }

void DesktopSpeech::say(platform::Utterance utterance) {
    if (!on_) return;
    const std::string text(utterance.text);
    if (utterance.politeness == platform::Utterance::Politeness::assertive) {
        spd_cancel(connection_.get());
        spd_say(connection_.get(), SPD_MESSAGE, text.c_str());
    } else {
        spd_say(connection_.get(), SPD_TEXT, text.c_str());
    }
}

bool desktopScreenReaderOn() {
    // Outside a desktop session (a bare X server, a test) there is nobody to ask.
    if (std::getenv("XDG_CURRENT_DESKTOP") == nullptr) return false;
    std::FILE* answer =
        popen("gsettings get org.gnome.desktop.a11y.applications screen-reader-enabled 2>/dev/null", "r");
    if (answer == nullptr) return false;
    std::array<char, 16> line{};
    const bool on = std::fgets(line.data(), line.size(), answer) != nullptr && std::strncmp(line.data(), "true", 4) == 0;
    pclose(answer);
    return on;
}

}  // namespace sdl
