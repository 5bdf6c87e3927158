// Asks for the language named by ELEMARIUM_TEST_LANGUAGE before the headless
// host's main runs, through the locale the host reads (LC_ALL), whatever the
// tests' own environment holds: linked into a copy of the host for the
// scenario tests of the translated screens.

#include <cstdio>
#include <cstdlib>

#include "language/language.h"

namespace {

bool chooseTestLanguage() {
    if (language::languageOfLocale({.lcAll = ELEMARIUM_TEST_LANGUAGE}) == ELEMARIUM_TEST_LANGUAGE &&
        setenv("LC_ALL", ELEMARIUM_TEST_LANGUAGE, 1) == 0 && unsetenv("LANGUAGE") == 0) {
        return true;
    }
    std::fputs("no catalogue for " ELEMARIUM_TEST_LANGUAGE "\n", stderr);
    std::abort();
}

[[maybe_unused]] const bool chosen = chooseTestLanguage();

}  // namespace
