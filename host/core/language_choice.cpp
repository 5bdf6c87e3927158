/*
 * Checks a requested language code against the known ones, and chooses the program's language from
 * the request or else from the locale variables in the environment.
 */
#include "host/core/language_choice.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "language/language.h"

namespace host_core {

namespace {

// An unset variable reads as empty, so languageOfLocale always gets four strings.
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string unknownLanguage(const std::string& code) {
    for (const std::string_view known : language::languageCodes()) {
        if (code == known) return {};
    }
    std::string message = "unknown language: " + code + " (";
    const std::vector<std::string_view> codes = language::languageCodes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The last code closes the bracket and the one before it is followed by "or": with three
        // codes A, B, C the message ends (A, B or C), and with one it ends (A).
        message += std::string(codes[i]) + (i + 2 < codes.size() ? ", " : i + 2 == codes.size() ? " or " : ")");
    }
    return message;
}

void chooseProgramLanguage(const std::optional<std::string>& requested) {
    // The request is used as given, so callers check it with unknownLanguage first.
    if (requested) {
        language::chooseLanguage(*requested);
        return;
    }
    language::chooseLanguage(language::languageOfLocale({.language = variable("LANGUAGE"),
                                                         .lcAll = variable("LC_ALL"),
                                                         .lcMessages = variable("LC_MESSAGES"),
                                                         .lang = variable("LANG")}));
}

}  // namespace host_core
