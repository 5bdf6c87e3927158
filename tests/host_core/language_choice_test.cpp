/*
 * Sets the locale variables, calls chooseProgramLanguage, then reads which language was chosen. It
 * also checks the message unknownLanguage gives for a code.
 */
#include "host/core/language_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "language/language.h"

namespace {

// The locale variables as a user's session may set them, put back after.
class LanguageChoice : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : names) unsetenv(name);
    }
    // All four variables are cleared before and after each test so the session's own locale cannot
    // choose. English is put back because the language is program-wide.
    void TearDown() override {
        for (const char* name : names) unsetenv(name);
        language::chooseLanguage("en");
    }
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
};

TEST_F(LanguageChoice, TheOptionWinsOverTheLocale) {
    setenv("LANG", "de_DE.UTF-8", 1);
    host_core::chooseProgramLanguage("cs");
    EXPECT_EQ(language::chosenLanguage(), "cs");
    host_core::chooseProgramLanguage("en");
    EXPECT_EQ(language::chosenLanguage(), "en");
}

TEST_F(LanguageChoice, WithoutTheOptionTheLocaleVariablesChoose) {
    setenv("LANG", "de_DE.UTF-8", 1);
    host_core::chooseProgramLanguage(std::nullopt);
    EXPECT_EQ(language::chosenLanguage(), "de");
    // LANGUAGE, a list, outranks LANG and its first known code wins. LC_ALL set to C gives English
    // although LANGUAGE still names cs.
    setenv("LANGUAGE", "cs:de", 1);
    host_core::chooseProgramLanguage(std::nullopt);
    EXPECT_EQ(language::chosenLanguage(), "cs");
    setenv("LC_ALL", "C", 1);
    host_core::chooseProgramLanguage(std::nullopt);
    EXPECT_EQ(language::chosenLanguage(), "en");
    unsetenv("LC_ALL");
    unsetenv("LANGUAGE");
    setenv("LANG", "pl_PL.UTF-8", 1);  // a language without a catalogue: English, silently
    host_core::chooseProgramLanguage(std::nullopt);
    EXPECT_EQ(language::chosenLanguage(), "en");
}

TEST_F(LanguageChoice, AnUnknownCodeNamesTheLanguagesThereAre) {
    EXPECT_EQ(host_core::unknownLanguage("cs"), "");
    EXPECT_EQ(host_core::unknownLanguage("en"), "");
    EXPECT_EQ(host_core::unknownLanguage("fr"), "unknown language: fr (en, cs or de)");
    // An empty code still gets the message, with nothing between the colon and the list.
    EXPECT_EQ(host_core::unknownLanguage(""), "unknown language:  (en, cs or de)");
}

}  // namespace
