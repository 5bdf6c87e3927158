/*
 * Checks parseCommandLine, which reads the desktop build's arguments into a CommandLine. It holds
 * help, version, data directory, scaling, speech, table edition, an error text and the arguments
 * left for the program. Options are read only up to "--", which is dropped, or up to the first
 * argument that is not an option, such as "-" or a word. That argument and all after it pass to
 * the program unchanged. Unknown options and missing or bad values set an error naming the
 * problem, and the help text is compared with the fixed English wording and checked in each
 * language.
 */
#include "host/sdl/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/headless/help_checks.h"

namespace {

using sdl::parseCommandLine;
using sdl::Scaling;
using Arguments = std::vector<std::string>;

TEST(DesktopCommandLine, OptionsComeBeforeTheProgramsOwnArguments) {
    struct Case {
        Arguments arguments;
        Arguments programArguments;
    };
    const Case cases[] = {
        {{}, {}},
        {{"-"}, {"-"}},
        {{"--data-dir", "d", "-"}, {"-"}},
        {{"--integer-scale", "--", "--help"}, {"--help"}},
        {{"-", "--help"}, {"-", "--help"}},  // after the first argument of the program's own, all are its own
        {{"word", "-"}, {"word", "-"}},
    };
    // Every case must parse without error and without asking for help.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const sdl::CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.error, "");
        EXPECT_FALSE(line.help);
        EXPECT_EQ(line.programArguments, c.programArguments);
    }
}

TEST(DesktopCommandLine, TakesEachOption) {
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
    EXPECT_TRUE(parseCommandLine({"--version"}).version);
    EXPECT_EQ(parseCommandLine({"--data-dir", "/srv/chem"}).dataDirectory, "/srv/chem");
    // Without --data-dir the directory stays unset, not empty.
    EXPECT_EQ(parseCommandLine({}).dataDirectory, std::nullopt);
    EXPECT_EQ(parseCommandLine({"--integer-scale"}).scaling, Scaling::integer);
    // sharpBilinear is the default; integer scaling is used only when asked for.
    EXPECT_EQ(parseCommandLine({}).scaling, Scaling::sharpBilinear);
    EXPECT_TRUE(parseCommandLine({"--speech", "-"}).speech);
    // After "--" the word is a program argument, so speech stays off.
    EXPECT_FALSE(parseCommandLine({"--", "--speech"}).speech);
    EXPECT_EQ(parseCommandLine({}).table, ptable::TableEdition::original);
    EXPECT_EQ(parseCommandLine({"--table", "today", "-"}).table, ptable::TableEdition::today);
    // "today" is taken as the option's value and is not passed on to the program.
    EXPECT_EQ(parseCommandLine({"--table", "today"}).programArguments, Arguments{});
    EXPECT_EQ(parseCommandLine({"--table", "original"}).table, ptable::TableEdition::original);
}

TEST(DesktopCommandLine, BadUsageIsNamed) {
    struct Case {
        Arguments arguments;
        const char* error;
    };
    // Values are matched exactly, so "Today" is refused. An unknown option that follows a known
    // one still gives an error.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option: --fullscreen"},
        {{"-x"}, "unknown option: -x"},
        {{"--data-dir"}, "--data-dir needs a directory"},
        {{"--table"}, "--table needs original or today"},
        {{"--table", "Today"}, "--table needs original or today"},
        {{"--language"}, "--language needs a language's code"},
        {{"--language", "xx", "-"}, "unknown language: xx (en, cs or de)"},
        {{"--integer-scale", "--nope", "-"}, "unknown option: --nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error);
    }
}

// The help as English users have always read it, byte for byte.
constexpr std::string_view englishHelp = R"(Usage: elemarium [OPTION]... [--] [-]
A chemistry reference: a periodic table of 112 elements and the structural
formulae of 179 organic substances, behind one keyboard-driven menu.

  --data-dir DIR    read prvkyus.dat and vzorceus.ndx from DIR
  --integer-scale   show the screen in whole multiples of square pixels
                    (default: as large as the window allows, 4:3, the
                    pixels' edges kept sharp)
  --speech          say what each screen shows, through speech-dispatcher
                    (also on when the desktop's screen reader is on)
  --table today     show today's table of 118 elements first (T on the
                    table switches; default: original, the table of 112)
  --language CODE   show and say the texts in this language: en, cs or de
                    (default: as LANGUAGE, LC_ALL, LC_MESSAGES, LANG ask)
  --help            show this help and end
  --version         show the version and end
  -                 the plain display: the standard PC characters

Without --data-dir the data files are read from the current directory when
it holds either of them, and otherwise from the installed data directory.
F11 switches full screen on and off, Pause speech. See elemarium(1).
)";

// The help in each language the program speaks fits a terminal and keeps the
// English's options; English is as it was.
TEST(DesktopCommandLine, HelpInEachLanguage) {
    // The plain call of usageText must give exactly the English text above.
    ASSERT_EQ(sdl::usageText(), englishHelp);
    // usageText is passed as a function so the helper can call it once per language. An empty list
    // means the helper found no problem.
    EXPECT_EQ(help_checks::problemsInEachLanguage(sdl::usageText, englishHelp), std::vector<std::string>{});
}

}  // namespace
