#include "language/collation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Each list is in its language's dictionary order: every name sorts before
// the next one.
void expectOrder(std::string_view language, const std::vector<std::string_view>& names) {
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        SCOPED_TRACE(testing::Message() << language << ": " << names[i] << " < " << names[i + 1]);
        EXPECT_LT(language::sortKey(names[i], language), language::sortKey(names[i + 1], language));
    }
}

TEST(Collation, CzechSortsAsItsDictionaries) {
    // ch after h; č, ř, š, ž letters of their own after c, r, s, z.
    expectOrder("cs", {"hexan", "hydrazin", "chinin", "chlorbenzen", "imidazol"});
    expectOrder("cs", {"cyklohexan", "cytosin", "čaj", "dekan"});
    expectOrder("cs", {"propan", "pyridin", "řepa", "sacharosa", "šťavel", "toluen", "zinek", "žluť"});
    // the other accents count only where all else is equal, the plain letter first
    expectOrder("cs", {"kofein", "kyselina benzoová", "kyselina mravenčí", "kyselina octová"});
    expectOrder("cs", {"lek", "lék", "lekce"});
    expectOrder("cs", {"ucho", "úl", "ůl"});
    // blank, comma, hyphen, full stop and brackets before the digits, the digits before the letters
    expectOrder("cs", {"1,2-difluorethan", "1,2-dichlorethan", "2-chlorethanol", "anilin"});
    expectOrder("cs", {"a b", "a,b", "a-b", "a.b", "a1", "aa"});
    // case last
    expectOrder("cs", {"dna", "DNA", "dnes"});
}

TEST(Collation, GermanSortsAsItsDictionaries) {
    expectOrder("de", {"Essigsäure", "Estradiol", "Ethanol"});
    expectOrder("de", {"Masse", "Maße", "Mast"});
    expectOrder("de", {"Ofen", "Öfen", "offen"});
    expectOrder("de", {"Chinin", "Chlorbenzol", "Cytosin", "Decan"});
    expectOrder("de", {"1,2-Dichlorethan", "2-Chlorethanol", "Anilin"});
}

TEST(Collation, OtherLanguagesSortByLetterCaseAside) {
    expectOrder("en", {"1-butanol", "acetone", "Benzene", "caffeine"});
}

}  // namespace
