#include "language/catalogue_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "language/catalogue.h"
#include "language/language.h"

namespace {

using namespace std::string_literals;

// The language is program-wide: each test puts English back.
class CatalogueFileTest : public testing::Test {
protected:
    void TearDown() override { ASSERT_TRUE(language::chooseLanguage("en")); }
};

// A file of fields, each ended by NUL, after the mark.
std::string catalogueFile(std::initializer_list<std::string_view> fields) {
    std::string bytes = std::string(language::catalogueFileMark) + '\0';
    for (std::string_view field : fields) (bytes += field) += '\0';
    return bytes;
}

TEST_F(CatalogueFileTest, AFileChoosesItsLanguageAndItsTextsAreLookedUp) {
    // Short fields: the texts must not lie in the bytes' own small buffer, which moves with them.
    ASSERT_TRUE(language::chooseCatalogueFile(
        catalogueFile({"xx", "", "Quit", "Konec", "", "Yes", "Ano", "said", "Quit", "Konec programu"})));
    EXPECT_EQ(language::chosenLanguage(), "xx");
    EXPECT_EQ(language::tr("Quit"), "Konec");
    EXPECT_EQ(language::tr("Yes"), "Ano");
    EXPECT_EQ(language::tr("said", "Quit"), "Konec programu");
    EXPECT_EQ(language::tr("No"), "No");
    EXPECT_EQ(language::tr("said", "Yes"), "Yes");
    // A file without entries is a language whose every text stays English.
    ASSERT_TRUE(language::chooseCatalogueFile(catalogueFile({"yy"})));
    EXPECT_EQ(language::chosenLanguage(), "yy");
    EXPECT_EQ(language::tr("Quit"), "Quit");
}

TEST_F(CatalogueFileTest, BytesThatAreNoCatalogueFileLeaveTheLanguageInUse) {
    ASSERT_TRUE(language::chooseCatalogueFile(catalogueFile({"xx", "", "Quit", "Konec"})));
    const std::string fine = catalogueFile({"zz", "", "No", "Ne", "", "Yes", "Ano"});
    struct Case {
        std::string_view what;
        std::string bytes;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"another mark", "Elemarium catalogue 2\0zz\0"s},
        {"the mark alone", catalogueFile({})},
        {"an empty code", catalogueFile({"", "", "No", "Ne"})},
        {"the last field without its end", fine.substr(0, fine.size() - 1)},
        {"an entry without its translation", catalogueFile({"zz", "", "No", "Ne", "", "Yes"})},
        {"entries out of order", catalogueFile({"zz", "", "Yes", "Ano", "", "No", "Ne"})},
        {"a context out of order", catalogueFile({"zz", "said", "No", "Ne", "", "Yes", "Ano"})},
        {"an entry twice", catalogueFile({"zz", "", "No", "Ne", "", "No", "Ne"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(language::chooseCatalogueFile(c.bytes));
        EXPECT_EQ(language::chosenLanguage(), "xx");
        EXPECT_EQ(language::tr("Quit"), "Konec");
    }
    EXPECT_TRUE(language::chooseCatalogueFile(fine));
}

// The files tools/make_catalogues writes (for the browser) hold what the
// tables built into the program hold: every text of each shipped catalogue,
// looked up in its file, gives the same translation.
TEST_F(CatalogueFileTest, EachLanguagesFileHoldsTheTextsOfItsBuiltInCatalogue) {
    ASSERT_FALSE(language::shippedCatalogues().empty());
    for (const language::Catalogue& shipped : language::shippedCatalogues()) {
        SCOPED_TRACE(shipped.code);
        std::ifstream in(std::string(ELEMARIUM_CATALOGUE_FILES) + "/" + std::string(shipped.code) + ".catalogue",
                         std::ios::binary);
        ASSERT_TRUE(in);
        ASSERT_TRUE(language::chooseCatalogueFile({std::istreambuf_iterator<char>(in), {}}));
        EXPECT_EQ(language::chosenLanguage(), shipped.code);
        for (const language::CatalogueEntry& entry : shipped.entries)
            ASSERT_EQ(language::tr(entry.context, entry.original), entry.translation) << entry.original;
    }
}

}  // namespace
