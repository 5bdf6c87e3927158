#include "host/sdl/desktop_speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"
#include "tests/sdl/started_program.h"
#include "tests/support/scratch_directory.h"

namespace {

// SPEECHD_ADDRESS set for as long as the object lives, as it was afterwards.
class SpeechAddress {
public:
    explicit SpeechAddress(const std::string& address) {
        if (const char* value = std::getenv(name)) before_ = value;
        setenv(name, address.c_str(), 1);
    }
    ~SpeechAddress() {
        if (before_) {
            setenv(name, before_->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    SpeechAddress(const SpeechAddress&) = delete;
    SpeechAddress& operator=(const SpeechAddress&) = delete;

private:
    static constexpr const char* name = "SPEECHD_ADDRESS";
    std::optional<std::string> before_;
};

// Every line the client sent the stand-in for speech-dispatcher while the
// desktop's speech, in the language chosen, switched on and said `text`.
std::vector<std::string> heardBy(const char* languageCode, const std::string& text) {
    const testing_support::ScratchDirectory scratch("desktop-speech");
    const std::string socket = (scratch.path() / "speechd.sock").string();
    sdl_test::Started service({ELEMARIUM_SPEECH_STAND_IN, socket});
    if (service.line() != std::optional<std::string>("ready")) return {"the stand-in did not start"};
    const SpeechAddress address("unix_socket:" + socket);
    language::chooseLanguage(languageCode);
    {
        sdl::DesktopSpeech speech;
        std::string problem;
        if (!speech.switchOn(problem)) return {"not switched on: " + problem};
        speech.say({.politeness = platform::Utterance::Politeness::polite, .text = text});
    }  // the connection closes: the stand-in ends
    language::chooseLanguage(language::english);
    std::vector<std::string> lines;
    for (std::optional<std::string> line; (line = service.line());) lines.push_back(*line);
    return lines;
}

// The values of the lines that give `command` (SSIP's commands are case-blind).
std::vector<std::string> valuesOf(const std::vector<std::string>& lines, std::string_view command) {
    std::vector<std::string> values;
    for (const std::string& line : lines) {
        if (line.size() > command.size() && line[command.size()] == ' ' &&
            std::equal(command.begin(), command.end(), line.begin(),
                       [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); })) {
            values.push_back(line.substr(command.size() + 1));
        }
    }
    return values;
}

// The voice speech-dispatcher chooses is the one of the language the
// program's texts are in.
TEST(DesktopSpeech, AsksTheServiceForTheLanguageOfTheTexts) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {{"en", "Hydrogen, H, 1"}, {"cs", "Vodík, H, 1"}, {"de", "Wasserstoff, H, 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::vector<std::string> lines = heardBy(c.language, c.text);
        EXPECT_EQ(valuesOf(lines, "SET SELF LANGUAGE"), std::vector<std::string>{c.language})
            << testing::PrintToString(lines);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.text), lines.end()) << testing::PrintToString(lines);
    }
}

}  // namespace
