// The order of the list: the file's own in English; in Czech and German
// their dictionaries' order of the names as the list shows them, a name the
// catalogue lacks among the others, and the empty records of a short file
// last. The expected orders are written from the languages' rules.

#include "organic/list_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "language/language.h"
#include "organic/list_state.h"
#include "organic/substance_index.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/test_host.h"

namespace {

class ListOrder : public ::testing::Test {
protected:
    ListOrder() : scratch("list-order") { organic::resetListState(); }
    ~ListOrder() override {
        organic::resetListState();
        language::chooseLanguage("en");
    }

    // The order of an index file of these names (records of 52 bytes).
    std::vector<std::uint32_t> orderOf(const std::vector<std::string>& names) {
        {
            std::ofstream file(scratch.path() / organic::substanceIndexFileName, std::ios::binary);
            for (std::string name : names) {
                name.resize(organic::nameWidth, ' ');
                file << name << "\r\n";
            }
        }
        organic::ListState& list = organic::listState();
        list.file = platform::openTextFile(organic::substanceIndexFileName);
        list.nextRecord = 0;
        organic::orderList();
        platform::closeFile(list.file);
        return {list.shownOrder.begin(), list.shownOrder.end()};
    }

    testing_support::MachineFixture machine;
    testing_support::ScratchDirectory scratch;
};

// The places of the named records, then the empty records in file order.
std::vector<std::uint32_t> withEmptyRecordsAfter(std::vector<std::uint32_t> named) {
    for (auto record = static_cast<std::uint32_t>(named.size()); record < organic::substanceCount; ++record)
        named.push_back(record);
    return named;
}

TEST_F(ListOrder, EnglishKeepsTheFilesOrderWithoutReadingIt) {
    const std::vector<std::uint32_t> order = orderOf({"quinine", "benzene", "acetone"});
    EXPECT_EQ(order, withEmptyRecordsAfter({0, 1, 2}));
    EXPECT_EQ(organic::listState().nextRecord, 0u);
}

TEST_F(ListOrder, CzechSortsChAfterHAndCaronLettersAfterTheirBase) {
    ASSERT_TRUE(language::chooseLanguage("cs"));
    const std::vector<std::string> names{
        "quinine",                 //  0 chinin
        "hydrazine",               //  1 hydrazin
        "imidazole",               //  2 imidazol
        "hexane",                  //  3 hexan
        "caffeine",                //  4 kofein
        "cocaine",                 //  5 kokain
        "carbamide",               //  6 karbamid
        "chlorobenzene",           //  7 chlorbenzen
        "cyclobutane",             //  8 cyklobutan
        "urea",                    //  9 močovina
        "methanol",                // 10 methanol
        "1.2-difluoroethane",      // 11 1,2-difluorethan
        "1.2-dichloroethane",      // 12 1,2-dichlorethan
        "1.3.5-trimethylbenzene",  // 13 1,3,5-trimethylbenzen
        "1.3-diazine",             // 14 1,3-diazin
        "hexanal",                 // 15 not in the catalogue: as stored
        "mocovina",                // 16 not in the catalogue
        "acetic acid",             // 17 kyselina octová
        "formic acid",             // 18 kyselina mravenčí
        "modul",                   // 19 not in the catalogue
    };
    // Punctuation before digits, the comma before the hyphen; f before ch;
    // hexan, hexanal, hydrazin, then chinin and chlorbenzen, then i; c before
    // č before d.
    EXPECT_EQ(orderOf(names),
              withEmptyRecordsAfter({11, 12, 13, 14, 8, 3, 15, 1, 0, 7, 2, 6, 4, 5, 18, 17, 10, 16, 9, 19}));
}

TEST_F(ListOrder, GermanSortsUmlautsAsTheirVowels) {
    ASSERT_TRUE(language::chooseLanguage("de"));
    const std::vector<std::string> names{
        "estradiol",         // 0 Estradiol
        "acetic acid",       // 1 Essigsäure
        "formic acid",       // 2 Ameisensäure
        "ethane",            // 3 Ethan
        "ethane-1.2-diol",   // 4 Ethan-1,2-diol
        "ethanal",           // 5 Ethanal
        "urea",              // 6 Harnstoff
        "hydrocyanic acid",  // 7 Blausäure
        "Essigsaurer",       // 8 not in the catalogue
    };
    EXPECT_EQ(orderOf(names), withEmptyRecordsAfter({2, 7, 1, 8, 0, 3, 4, 5, 6}));
}

}  // namespace
