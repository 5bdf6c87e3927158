/*
 * Runs parseOptions on argument lists and checks the fields it fills, the error text it gives for
 * bad usage, and the help text. The help is checked twice: byte for byte against the English kept
 * here, then through help_checks in every language the program speaks. That second check needs
 * usageText to follow whichever language is chosen when it is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/headless/options.h"
#include "tests/headless/help_checks.h"

using headless::parseOptions;

namespace {

TEST(HeadlessOptions, TakesEveryOptionAndTheProgramArguments) {
    // The -- ends the options, so -x after it is a program argument and not an unknown option.
    const auto options = parseOptions({"--cwd", "data", "--keys", "Up Esc", "--out", "shots", "--trace", "t.txt",
                                       "--sound", "s.txt", "--adapter", "ega", "--mono", "--", "-x", "y"});
    ASSERT_EQ(options.error, "");
    EXPECT_EQ(options.workingDirectory, "data");
    EXPECT_EQ(options.keys, "Up Esc");
    EXPECT_EQ(options.outDirectory, "shots");
    EXPECT_EQ(options.traceFile, "t.txt");
    EXPECT_EQ(options.soundFile, "s.txt");
    // The adapter's name becomes a platform::Adapter, and --mono sets a flag in the same machine
    // settings.
    EXPECT_EQ(options.machine.adapter, platform::Adapter::ega);
    EXPECT_TRUE(options.machine.monoDisplay);
    EXPECT_EQ(options.programArguments, (std::vector<std::string>{"-x", "y"}));
}

TEST(HeadlessOptions, HelpVersionAndTheDataDirectory) {
    EXPECT_TRUE(parseOptions({"--help"}).help);
    EXPECT_TRUE(parseOptions({"--version"}).version);
    // After -- even --help is only an argument.
    EXPECT_FALSE(parseOptions({"--", "--help"}).help);
    // --data-dir and --cwd fill the same field.
    EXPECT_EQ(parseOptions({"--data-dir", "/srv/chem"}).workingDirectory, "/srv/chem");
    EXPECT_EQ(parseOptions({"--data-dir"}).error, "--data-dir needs a value");
}

TEST(HeadlessOptions, PicturesAsSvgAndOnPaperWhenAskedFor) {
    const auto plain = parseOptions({"--out", "shots"});
    EXPECT_FALSE(plain.svg);
    EXPECT_FALSE(plain.paper);
    // Both flags are off unless given, and they do not depend on --out or on their place around
    // it.
    const auto both = parseOptions({"--paper", "--out", "shots", "--svg"});
    ASSERT_EQ(both.error, "");
    EXPECT_TRUE(both.svg);
    EXPECT_TRUE(both.paper);
}

TEST(HeadlessOptions, TheTableShownFirst) {
    // Without --table the original edition is shown. A later --table replaces an earlier one, and
    // one after -- is not read at all.
    EXPECT_EQ(parseOptions({}).table, ptable::TableEdition::original);
    EXPECT_EQ(parseOptions({"--table", "today", "-"}).table, ptable::TableEdition::today);
    EXPECT_EQ(parseOptions({"--table", "today", "--table", "original"}).table, ptable::TableEdition::original);
    EXPECT_EQ(parseOptions({"--", "--table", "today"}).table, ptable::TableEdition::original);
}

TEST(HeadlessOptions, ProgramArgumentsBeginAtTheFirstNonOption) {
    // A lone - is not an option: it and everything after it, a further --mono too, become program
    // arguments. Without any options the adapter is vga.
    EXPECT_EQ(parseOptions({"-"}).programArguments, (std::vector<std::string>{"-"}));
    EXPECT_EQ(parseOptions({"--mono", "-", "--mono"}).programArguments, (std::vector<std::string>{"-", "--mono"}));
    EXPECT_TRUE(parseOptions({}).programArguments.empty());
    EXPECT_EQ(parseOptions({}).machine.adapter, platform::Adapter::vga);
}

TEST(HeadlessOptions, DeviceErrorsNameTheOperationTheFaultAndTheOccurrence) {
    struct Case {
        const char* text;
        platform::FileOperation operation;
        std::uint8_t code;
        bool notDisk;
        std::uint8_t drive;
        std::uint32_t occurrence;
    };
    // Each text is OP:CODE:DEVICE with an optional count N. The drive letter, in either case,
    // counts from A as 0, so B is 1 and Z is 25. printer sets notDisk and leaves the drive at 0,
    // and N defaults to 1.
    const Case cases[] = {
        {"read:2:B", platform::FileOperation::read, 2, false, 1, 1},
        {"open:0:a", platform::FileOperation::open, 0, false, 0, 1},
        {"seek:15:Z:7", platform::FileOperation::seek, 15, false, 25, 7},
        {"open:9:printer:2", platform::FileOperation::open, 9, true, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto options = parseOptions({"--device-error", c.text});
        ASSERT_EQ(options.error, "");
        ASSERT_EQ(options.deviceErrors.size(), 1u);
        const headless::DeviceErrorInjection& injection = options.deviceErrors[0];
        EXPECT_EQ(injection.operation, c.operation);
        EXPECT_EQ(injection.fault.code, c.code);
        EXPECT_EQ(injection.fault.notDisk, c.notDisk);
        EXPECT_EQ(injection.fault.drive, c.drive);
        EXPECT_EQ(injection.occurrence, c.occurrence);
    }
    // Two injections are taken when their operations differ, and a program argument may still
    // follow them.
    const auto both = parseOptions({"--device-error", "open:2:A", "--device-error", "read:11:C:3", "-"});
    ASSERT_EQ(both.error, "");
    EXPECT_EQ(both.deviceErrors.size(), 2u);
    EXPECT_EQ(both.programArguments, (std::vector<std::string>{"-"}));
    EXPECT_TRUE(parseOptions({}).deviceErrors.empty());
}

TEST(HeadlessOptions, TheLanguageChosenOutrightOrLeftToTheLocale) {
    // Without --language the choice stays empty, to be made from the locale. Only the bare codes
    // en, cs and de are taken, so cs_CZ is refused below.
    EXPECT_EQ(parseOptions({}).language, std::nullopt);
    EXPECT_EQ(parseOptions({"--language", "cs", "-"}).language, "cs");
    EXPECT_EQ(parseOptions({"--language", "en"}).language, "en");
    EXPECT_EQ(parseOptions({"--language", "de"}).error, "");
}

TEST(HeadlessOptions, BadUsageIsNamed) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // Fault codes run 0 to 15 and must be plain numbers, so 2x and an empty field fail. N starts
    // at 1. Only one injection per operation is allowed, so read given twice fails even with
    // different codes and devices.
    const Case cases[] = {
        {{"--colour"}, "unknown option: --colour"},
        {{"-x"}, "unknown option: -x"},
        {{"--adapter", "hercules"}, "unknown adapter: hercules (vga, mcga, ega or cga)"},
        {{"--table", "1990"}, "unknown table: 1990 (original or today)"},
        {{"--language", "pl"}, "unknown language: pl (en, cs or de)"},
        {{"--language", "cs_CZ"}, "unknown language: cs_CZ (en, cs or de)"},
        {{"--language"}, "--language needs a value"},
        {{"--table"}, "--table needs a value"},
        {{"--keys"}, "--keys needs a value"},
        {{"--keys", "Up", "--keys-file", "f"}, "--keys and --keys-file exclude each other"},
        {{"--device-error"}, "--device-error needs a value"},
        {{"--device-error", "read:2"}, "--device-error needs OP:CODE:DEVICE[:N], e.g. read:2:B, not read:2"},
        {{"--device-error", "read:2:B:1:1"},
         "--device-error needs OP:CODE:DEVICE[:N], e.g. read:2:B, not read:2:B:1:1"},
        {{"--device-error", "write:2:B"}, "unknown file operation: write (open, read or seek)"},
        {{"--device-error", "read:16:B"}, "device fault code must be 0 to 15, not 16"},
        {{"--device-error", "read:-1:B"}, "device fault code must be 0 to 15, not -1"},
        {{"--device-error", "read::B"}, "device fault code must be 0 to 15, not "},
        {{"--device-error", "read:2x:B"}, "device fault code must be 0 to 15, not 2x"},
        {{"--device-error", "read:2:disk"}, "device must be a drive letter A to Z or printer, not disk"},
        {{"--device-error", "read:2:1"}, "device must be a drive letter A to Z or printer, not 1"},
        {{"--device-error", "read:2:B:0"}, "the operation that fails must be counted from 1, not 0"},
        {{"--device-error", "read:2:B:"}, "the operation that fails must be counted from 1, not "},
        {{"--device-error", "read:2:B", "--device-error", "read:11:C:2"},
         "--device-error given twice for one kind of operation"},
    };
    for (const Case& c : cases) {
        // The expected message marks which case failed.
        SCOPED_TRACE(c.error);
        EXPECT_EQ(parseOptions(c.arguments).error, c.error);
    }
}

// The help as English users have always read it, byte for byte.
constexpr std::string_view englishHelp = R"(Usage: elemarium-headless [OPTION]... [--] [ARGUMENT]...
Runs Elemarium without a window: keys come from a script, and each snap
writes what the display shows (NNN.png, NNN.vram, NNN.txt).

  --data-dir DIR     run the program in DIR, where it reads prvkyus.dat and
                     vzorceus.ndx (default: the current directory); --cwd DIR
                     says the same
  --keys SCRIPT      the key script, e.g. 'p Right Enter snap Esc Esc q'
  --keys-file FILE   the key script read from FILE
  --out DIR          where the snapshots go (created when missing)
  --svg              also write each graphics screen as NNN.svg
  --paper            pictures of graphics screens dark on white, for printing
  --trace FILE       write the graphics operations to FILE
  --sound FILE       write the tones, pauses and bells to FILE
  --speech FILE      write what the program says to FILE, a line each
  --adapter NAME     the display adapter: vga (default), mcga, ega or cga
  --mono             a monochrome display (text mode 7)
  --table today      show today's table of 118 elements first (default:
                     original, the table of 112; T on the table switches)
  --language CODE    show and say the texts in this language: en, cs or de
                     (default: as LANGUAGE, LC_ALL, LC_MESSAGES, LANG ask)
  --device-error OP:CODE:DEVICE[:N]
                     make the N-th open, read or seek meet a device fault
  --help             show this help and end
  --version          show the version and end

The program's own arguments follow the options: "-" chooses the plain
display. Exit status: the program's own (0 after Quit); 2 for a command
line or key script that cannot be used. See elemarium-headless(1).
)";

// The help in each language the program speaks fits a terminal and keeps the
// English's options; English is as it was.
TEST(HeadlessOptions, HelpInEachLanguage) {
    // Stops at once when the English differs, since every other language's lines, options and
    // parts are then judged against this text.
    ASSERT_EQ(headless::usageText(), englishHelp);
    // usageText is passed uncalled, so its text is fetched again after each language is chosen. An
    // empty list means every language passed, and English is chosen again at the end.
    EXPECT_EQ(help_checks::problemsInEachLanguage(headless::usageText, englishHelp), std::vector<std::string>{});
}

}  // namespace
