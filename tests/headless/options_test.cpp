#include <gtest/gtest.h>

#include "host/headless/options.h"

using headless::parseOptions;

namespace {

TEST(HeadlessOptions, TakesEveryOptionAndTheProgramArguments) {
    const auto options = parseOptions({"--cwd", "data", "--keys", "Up Esc", "--out", "shots", "--trace", "t.txt",
                                       "--sound", "s.txt", "--adapter", "ega", "--mono", "--", "-x", "y"});
    ASSERT_EQ(options.error, "");
    EXPECT_EQ(options.workingDirectory, "data");
    EXPECT_EQ(options.keys, "Up Esc");
    EXPECT_EQ(options.outDirectory, "shots");
    EXPECT_EQ(options.traceFile, "t.txt");
    EXPECT_EQ(options.soundFile, "s.txt");
    EXPECT_EQ(options.machine.adapter, platform::Adapter::ega);
    EXPECT_TRUE(options.machine.monoDisplay);
    EXPECT_EQ(options.programArguments, (std::vector<std::string>{"-x", "y"}));
}

TEST(HeadlessOptions, ProgramArgumentsBeginAtTheFirstNonOption) {
    EXPECT_EQ(parseOptions({"-"}).programArguments, (std::vector<std::string>{"-"}));
    EXPECT_EQ(parseOptions({"--mono", "-", "--mono"}).programArguments, (std::vector<std::string>{"-", "--mono"}));
    EXPECT_TRUE(parseOptions({}).programArguments.empty());
    EXPECT_EQ(parseOptions({}).machine.adapter, platform::Adapter::vga);
}

TEST(HeadlessOptions, BadUsageIsNamed) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--colour"}, "unknown option: --colour"},
        {{"-x"}, "unknown option: -x"},
        {{"--adapter", "hercules"}, "unknown adapter: hercules (vga, mcga, ega or cga)"},
        {{"--keys"}, "--keys needs a value"},
        {{"--keys", "Up", "--keys-file", "f"}, "--keys and --keys-file exclude each other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(parseOptions(c.arguments).error, c.error);
    }
}

}  // namespace
