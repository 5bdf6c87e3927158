#include "host/sdl/command_line.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(parseCommandLine({}).dataDirectory, std::nullopt);
    EXPECT_EQ(parseCommandLine({"--integer-scale"}).scaling, Scaling::integer);
    EXPECT_EQ(parseCommandLine({}).scaling, Scaling::sharpBilinear);
    EXPECT_TRUE(parseCommandLine({"--speech", "-"}).speech);
    EXPECT_FALSE(parseCommandLine({"--", "--speech"}).speech);
    EXPECT_EQ(parseCommandLine({}).table, ptable::TableEdition::original);
    EXPECT_EQ(parseCommandLine({"--table", "today", "-"}).table, ptable::TableEdition::today);
    EXPECT_EQ(parseCommandLine({"--table", "today"}).programArguments, Arguments{});
    EXPECT_EQ(parseCommandLine({"--table", "original"}).table, ptable::TableEdition::original);
}

TEST(DesktopCommandLine, BadUsageIsNamed) {
    struct Case {
        Arguments arguments;
        const char* error;
    };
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

}  // namespace
