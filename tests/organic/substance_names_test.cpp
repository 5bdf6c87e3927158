// The list's names in the language in use: the catalogues know a record by
// its name as stored, without its padding; a translation is shown in the
// text screens' code page and said in UTF-8; English, and a name the
// catalogue lacks, stay as the file stores them.

#include "organic/substance_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "language/catalogue.h"
#include "language/language.h"
#include "organic/substance_index.h"
#include "screen/display_flags.h"

namespace {

// A list record as the index file holds it and the list reads it: the name
// padded to 50 characters and the line end.
std::string record(const std::string& name) {
    std::string text = name;
    text.resize(organic::nameWidth, ' ');
    return text + "\n";
}

std::string bundledIndexFile() {
    std::ifstream in(std::filesystem::path(ELEMARIUM_DATA_DIR) / "vzorceus.ndx", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// č in the Kamenický code page.
const std::string cWithCaron = "\x87";

// The language and the display are program-wide: each test puts both back.
class SubstanceNames : public ::testing::Test {
protected:
    void TearDown() override {
        ASSERT_TRUE(language::chooseLanguage("en"));
        screen::setGlyphMode(true);
    }
};

TEST_F(SubstanceNames, TheCataloguesKnowARecordByItsNameWithoutPaddingInUtf8) {
    EXPECT_EQ(organic::catalogueName(record("caffeine")), "caffeine");
    EXPECT_EQ(organic::catalogueName("  ethyl bromide   \r\n"), "ethyl bromide");
    EXPECT_EQ(organic::catalogueName(record("mo" + cWithCaron + "ovina")), "močovina");
    EXPECT_EQ(organic::catalogueName(record("")), "");
}

TEST_F(SubstanceNames, EveryRecordOfTheBundledFileHasItsCzechName) {
    const std::string file = bundledIndexFile();
    ASSERT_EQ(file.size(), organic::substanceCount * organic::recordBytes);
    const auto catalogues = language::shippedCatalogues();
    const auto czech =
        std::find_if(catalogues.begin(), catalogues.end(), [](const language::Catalogue& c) { return c.code == "cs"; });
    ASSERT_NE(czech, catalogues.end());
    for (std::size_t at = 0; at < file.size(); at += organic::recordBytes) {
        const std::string name = organic::catalogueName(file.substr(at, organic::recordBytes));
        EXPECT_TRUE(std::any_of(czech->entries.begin(), czech->entries.end(), [&](const language::CatalogueEntry& e) {
            return e.context == "substance" && e.original == name;
        })) << name;
    }
}

TEST_F(SubstanceNames, ATranslationIsShownInTheCodePageAndSaidInUtf8) {
    ASSERT_TRUE(language::chooseLanguage("cs"));
    EXPECT_EQ(organic::translatedName(record("caffeine")), "kofein");
    EXPECT_EQ(organic::shownName(record("caffeine")), "kofein");
    EXPECT_EQ(organic::shownName(record("thiourea")), "thiomo" + cWithCaron + "ovina");
    EXPECT_EQ(organic::spokenName(record("thiourea")), "thiomočovina");
    EXPECT_EQ(organic::sortingName(record("thiourea")), "thiomočovina");
    screen::setGlyphMode(false);  // the standard PC glyphs lack č
    EXPECT_EQ(organic::shownName(record("thiourea")), "thiomocovina");
    EXPECT_EQ(organic::spokenName(record("thiourea")), "thiomočovina");
}

TEST_F(SubstanceNames, EnglishANameTheCatalogueLacksAndAnEmptyRecordStayAsStored) {
    const std::string accented = record("mo" + cWithCaron + "ovina, the user's own");
    for (const char* code : {"en", "cs"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(language::chooseLanguage(code));
        EXPECT_EQ(organic::namesTranslated(), std::string_view(code) != "en");
        EXPECT_EQ(organic::translatedName(accented), std::nullopt);
        EXPECT_EQ(organic::shownName(accented), accented);
        EXPECT_EQ(organic::spokenName(accented), "močovina, the user's own");
        EXPECT_EQ(organic::sortingName(accented), "močovina, the user's own");
        EXPECT_EQ(organic::translatedName(record("")), std::nullopt);
        EXPECT_EQ(organic::shownName(""), "");
    }
    ASSERT_TRUE(language::chooseLanguage("en"));
    EXPECT_EQ(organic::shownName(record("caffeine")), record("caffeine"));
    EXPECT_EQ(organic::sortingName(record("caffeine")), "caffeine");
}

}  // namespace
