#pragma once
// A walk through every screen of the program in a language: the main menu
// and the information box on each display, the substance list with its
// search (a name found, its formula under its title, a name not found), the
// periodic table in both editions with element boxes and colourings, every
// warning and device-error box, and the messages of a display without VGA.
// The same keys give the same screens in every language, so that each
// language's screens can be set beside English's.

#include <string>
#include <vector>

#include "tests/golden/screen_record.h"

namespace golden {

struct WalkLanguage {
    std::string code;      // as --language takes it
    char formulaeKey;      // the main menu's hotkey for the substance list
    std::string found;     // typed into the search: the beginning of a name
    std::string notFound;  // typed into the search: the beginning of no name
};

// The walk's cases in the language (its code among the options), named as
// their records are: "menu/glyph", "list/plain", ...
std::vector<ScreenCase> languageWalk(const WalkLanguage& language);

// The formula screen of each record of the bundled substance index, reached
// in the list's own order, in the language: "formula/000" and on.
std::vector<ScreenCase> formulaWalk(const WalkLanguage& language);

}  // namespace golden
