/*
 * Tests the language module: reading a language code from the locale variables as gettext does,
 * switching the program-wide chosen language by a code, and falling back to the English text for a
 * message no catalogue has. The chosen language is state shared by the whole program, so the
 * fixture's TearDown puts English back after every test and the tests do not depend on their
 * order.
 */
#include "language/language.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using language::LocaleVariables;

// The language is program-wide: each test puts English back.
class LanguageTest : public testing::Test {
protected:
    // ASSERT here fails the test itself if English cannot be chosen, since later tests would
    // otherwise run in another language.
    void TearDown() override { ASSERT_TRUE(language::chooseLanguage("en")); }
};

TEST_F(LanguageTest, TheLocaleVariablesAreReadAsAGettextProgramReadsThem) {
    struct Case {
        LocaleVariables variables;
        std::string_view expected;
    };
    // Each case sets only the variables named and leaves the rest empty. The cases expect LANGUAGE
    // first, then LC_ALL, LC_MESSAGES and LANG. The code is the lowercased part before the
    // underscore, dot or at sign, so DE_de.utf8 gives de. LANGUAGE counts only outside the C or
    // POSIX locale, and no locale at all counts as C. Empty list items are skipped, so "::" falls
    // through to LANG.
    const Case cases[] = {
        {{}, "en"},
        {{.lang = "cs_CZ.UTF-8"}, "cs"},
        {{.lang = "de_AT@euro"}, "de"},
        {{.lang = "DE_de.utf8"}, "de"},
        {{.lcMessages = "de_DE.UTF-8", .lang = "cs_CZ.UTF-8"}, "de"},
        {{.lcAll = "cs_CZ.UTF-8", .lcMessages = "de_DE.UTF-8"}, "cs"},
        // LANGUAGE's list comes first, its first language there is wins
        {{.language = "pl:de:cs", .lang = "cs_CZ.UTF-8"}, "de"},
        {{.language = "en:cs", .lang = "cs_CZ.UTF-8"}, "en"},
        // ... but not in the C locale, which is English whatever LANGUAGE says
        {{.language = "cs", .lang = "C"}, "en"},
        {{.language = "cs", .lcAll = "POSIX", .lang = "cs_CZ.UTF-8"}, "en"},
        {{.language = "cs", .lang = "C.UTF-8"}, "en"},
        {{.language = "cs"}, "en"},
        // an unknown language is English, silently
        {{.lang = "pl_PL.UTF-8"}, "en"},
        {{.language = "pl:fi", .lang = "sv_SE"}, "en"},
        {{.language = "::", .lang = "de_DE"}, "de"},
    };
    for (const Case& c : cases) {
        // The cases have no names, so all four variables are printed with any failure.
        SCOPED_TRACE(testing::Message() << "LANGUAGE=" << c.variables.language << " LC_ALL=" << c.variables.lcAll
                                        << " LC_MESSAGES=" << c.variables.lcMessages << " LANG=" << c.variables.lang);
        EXPECT_EQ(language::languageOfLocale(c.variables), c.expected);
    }
}

TEST_F(LanguageTest, ACodeChoosesItsLanguageAndAnUnknownOneChangesNothing) {
    // The shipped codes, in this order, with English first.
    EXPECT_EQ(language::languageCodes(), (std::vector<std::string_view>{"en", "cs", "de"}));
    // A full locale string is accepted and cut down to its language.
    ASSERT_TRUE(language::chooseLanguage("cs_CZ.UTF-8"));
    EXPECT_EQ(language::chosenLanguage(), "cs");
    // An unknown code, an empty code and the C locale's lowercased name each return false, and the
    // Czech choice stays, as the check after them shows.
    EXPECT_FALSE(language::chooseLanguage("pl"));
    EXPECT_FALSE(language::chooseLanguage(""));
    EXPECT_FALSE(language::chooseLanguage("c"));
    EXPECT_EQ(language::chosenLanguage(), "cs");
    // Upper-case codes are accepted.
    ASSERT_TRUE(language::chooseLanguage("DE"));
    EXPECT_EQ(language::chosenLanguage(), "de");
}

TEST_F(LanguageTest, ATextTheCatalogueLacksStaysEnglishNeverEmpty) {
    const std::string_view missing = "A text no catalogue has";
    // Runs for every shipped language, so each catalogue's lookup must return the English text
    // itself rather than an empty string, with or without a context.
    for (std::string_view code : language::languageCodes()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(language::chooseLanguage(code));
        EXPECT_EQ(language::tr(missing), missing);
        EXPECT_EQ(language::tr("some context", missing), missing);
    }
}

}  // namespace
