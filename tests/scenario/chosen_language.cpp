// Chooses the language named by ELEMARIUM_TEST_LANGUAGE before the headless
// host's main runs, without reading the environment: linked into a copy of
// the host for the scenario tests of the translated screens.

#include <cstdio>
#include <cstdlib>

#include "language/language.h"

namespace {

bool chooseTestLanguage() {
    if (language::chooseLanguage(ELEMARIUM_TEST_LANGUAGE)) return true;
    std::fputs("no catalogue for " ELEMARIUM_TEST_LANGUAGE "\n", stderr);
    std::abort();
}

[[maybe_unused]] const bool chosen = chooseTestLanguage();

}  // namespace
