#pragma once
// The language the program speaks and shows: English as it was written, or a
// translation from a shipped catalogue. A host chooses it once, before the
// program starts, from its command line or the user's locale; every text is
// looked up as it is shown or said. A text the catalogue lacks stays English.

#include <string_view>
#include <vector>

namespace language {

// The locale variables, as a gettext program reads them (empty when unset).
struct LocaleVariables {
    std::string_view language{};    // LANGUAGE: a list of languages, by preference, separated by colons
    std::string_view lcAll{};       // LC_ALL
    std::string_view lcMessages{};  // LC_MESSAGES
    std::string_view lang{};        // LANG
};

inline constexpr std::string_view english = "en";

// "en" first, then the language of each shipped catalogue.
std::vector<std::string_view> languageCodes();

// The language a code names ("cs", "cs_CZ.UTF-8", "de-AT"): its language
// part, case ignored. False, and nothing changed, when there is no such
// language.
bool chooseLanguage(std::string_view code);

// The language the locale variables ask for: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names the locale; unless that is C or
// POSIX, LANGUAGE's list comes before it. The first language there is wins;
// English when none.
std::string_view languageOfLocale(const LocaleVariables& variables);

// The code of the language in use.
std::string_view chosenLanguage();

// A text in the language in use: its translation, or the text itself when
// the language is English or its catalogue lacks it.
std::string_view tr(std::string_view original);
std::string_view tr(std::string_view context, std::string_view original);

// Marks a text for the catalogues where it is written into a table, to be
// translated with tr where it is used.
consteval std::string_view noop(std::string_view original) { return original; }

}  // namespace language
