/*
 * Tests the reader of gettext .po catalogues. readPoFile turns text into a PoResult: its file
 * holds the header's Language, the translated entries with their context and source line, and a
 * count of untranslated entries. Otherwise its error names the first broken line as "N: reason".
 * Every input but the last starts with the same five-line header, so body lines are numbered from
 * 6.
 */
#include "tools/po_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Five lines: the empty msgid and msgstr pair, whose continuation strings carry the Language
// field, then a blank line.
const std::string header =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Language: cs\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n";

TEST(PoFile, TranslatedEntriesAreReadWithTheirContextAndLine) {
    // Three entries: one with comments and a msgstr continued on a second string, one with a
    // msgctxt, and one whose strings use the quote, backslash, newline and tab escapes.
    const tools::PoResult read = tools::readPoFile(header +
                                                   "#. fits 22 cells\n"
                                                   "#: app/shell.cpp:31\n"
                                                   "msgid \"Periodic table\"\n"
                                                   "msgstr \"Periodická \"\n"
                                                   "\"tabulka\"\n"
                                                   "\n"
                                                   "msgctxt \"menu\"\n"
                                                   "msgid \"Quit\"\n"
                                                   "msgstr \"Konec\"\n"
                                                   "msgid \"Say \\\"\\\\\\\" \\n\"\n"
                                                   "msgstr \"Řekni\\t\"\n");
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.file.language, "cs");
    ASSERT_EQ(read.file.entries.size(), 3u);
    EXPECT_EQ(read.file.entries[0].original, "Periodic table");
    EXPECT_EQ(read.file.entries[0].translation, "Periodická tabulka");
    EXPECT_EQ(read.file.entries[0].line, 8);
    EXPECT_EQ(read.file.entries[1].context, "menu");
    EXPECT_EQ(read.file.entries[1].translation, "Konec");
    // The escapes decode to a quote, a backslash and a newline.
    EXPECT_EQ(read.file.entries[2].original, "Say \"\\\" \n");
    EXPECT_EQ(read.file.entries[2].translation, "Řekni\t");
}

// A fuzzy entry, an empty msgstr, an obsolete #~ entry, and an entry with a flag other than fuzzy.
TEST(PoFile, FuzzyObsoleteAndUntranslatedEntriesAreNotTranslations) {
    const tools::PoResult read = tools::readPoFile(header +
                                                   "#, fuzzy\n"
                                                   "msgid \"Periodic table\"\n"
                                                   "msgstr \"Periodická tabulka\"\n"
                                                   "\n"
                                                   "msgid \"Quit\"\n"
                                                   "msgstr \"\"\n"
                                                   "\n"
                                                   "#~ msgid \"Old\"\n"
                                                   "#~ msgstr \"Starý\"\n"
                                                   "\n"
                                                   "#, c-format\n"
                                                   "msgid \"Help\"\n"
                                                   "msgstr \"Nápověda\"\n");
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.file.entries.size(), 1u);
    EXPECT_EQ(read.file.entries[0].original, "Help");
    // Only Help is kept, so the c-format flag does not exclude an entry; two of the three excluded
    // entries are counted as untranslated.
    EXPECT_EQ(read.file.untranslated, 2);
}

TEST(PoFile, ABrokenEntryIsNamedByItsLine) {
    struct Case {
        std::string body;
        std::string error;
    };
    const Case cases[] = {
        {"msgid \"Quit\nmsgstr \"Konec\"\n", "6: a keyword without its string"},
        {"msgid \"Quit\"\nmsgstr \"Kon\\qec\"\n", "7: a keyword without its string"},
        {"msgid \"Quit\"\n\"more\n", "7: a broken string"},
        {"msgid \"Quit\"\n\nmsgid \"Help\"\nmsgstr \"\"\n", "7: an entry without its msgstr"},
        {"msgid \"Quit\"\nmsgid \"Help\"\nmsgstr \"\"\n", "7: an entry without its msgstr"},
        {"\"stray\"\n", "6: a string outside an entry"},
        {"msgstr \"Konec\"\n", "6: an unknown keyword or a string out of place"},
        {"msgid \"%d key\"\nmsgid_plural \"%d keys\"\nmsgstr[0] \"%d klávesa\"\n\n",
         "6: plural forms are not used by this program"},
        {"msgid \"Quit\"\n", "6: an entry without its msgstr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(tools::readPoFile(header + c.body).error, c.error);
    }
    EXPECT_EQ(tools::readPoFile("msgid \"Quit\"\nmsgstr \"Konec\"\n").error,
              "1: no header with the catalogue's Language");
}

}  // namespace
