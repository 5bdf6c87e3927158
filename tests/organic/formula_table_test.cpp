/*
 * Tests the table that leads from a list record of the substance index to a formula drawing.
 * bestMatch returns the entry whose compared prefix of its name starts the record, the longest
 * such one winning, or null when none does. Further tests check that the table's titles and the
 * three drawing catalogues match up, and that each record of the bundled vzorceus.ndx leads to the
 * drawing recorded by hand in recordTitles.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "formula/catalogue.h"
#include "organic/formula_table.h"
#include "tests/support/record_titles.h"

namespace {

// A list record as the index file holds it: the name padded to 50 characters
// and the line end.
std::string record(const std::string& name) {
    // Pads to 50 characters, or cuts a longer name to 50, and ends with a lone newline rather than
    // the file's CR LF.
    std::string text = name;
    text.resize(50, ' ');
    return text + "\n";
}

std::string titleFor(const std::string& name) {
    const organic::FormulaName* entry = organic::bestMatch(record(name));
    return entry == nullptr ? "<none>" : entry->title;
}

TEST(FormulaTable, TheLongestMatchingEntryWins) {
    struct Case {
        const char* name;
        const char* title;
    };
    // Matching is on a case-sensitive prefix: "cyclopentanone" still reaches CYCLOPENTANOL,
    // "Benzene" and "o-methylmorphine" reach nothing, and "1,2-dibromoethane" with a comma matches
    // no entry.
    const Case cases[] = {
        {"benzenecarboxylic acid", "BENZENECARBOXYLIC (BENZOIC) ACID"},
        {"benzene", "BENZENE"},
        {"benzenecarbaldehyde", "BENZALDEHYDE, BENZENECARBALDEHYDE"},
        {"cyclopentanol", "CYCLOPENTANOL"},
        {"cyclopentane", "CYCLOPENTANE"},
        {"cyclopentanone", "CYCLOPENTANOL"},
        {"cyclohexane", "CYCLOHEXANE"},
        {"cyclohexanol", "CYCLOHEXANOL"},
        {"ethylene oxide", "OXIRANE,ETHYLENE OXIDE,1.2-EPOXYETHANE"},
        {"ethylene", "ETHENE, ETHYLENE"},
        {"ethane", "ETHANE"},
        {"ethane thiol", "ETHANE THIOL"},
        {"ethane-1.2-dithiol", "ETHANE-1,2-DITHIOL"},
        {"ethanedioic acid", "ETHANDIOIC (OXALIC) ACID"},
        {"methane thiol", "METHANE THIOL"},
        {"thiol", "THIOPHENE, THIOL"},
        {"azine", "PYRIDINE, AZINE"},
        {"azole", "PYRROLE, AZOLE"},
        {"aniline", "ANILINE, PHENYLAMINE"},
        {"estradiol", "ESTRADIOL-17\xE1"},
        {"O-methylmorphine", "CODEINE, O-METHYLMORPHINE"},
        {"Benzene", "<none>"},
        {"o-methylmorphine", "<none>"},
        {"1,2-dibromoethane", "<none>"},
        {"", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titleFor(c.name), c.title);
    }
}

TEST(FormulaTable, EntriesMatchingTheSameRecordNeverCompareEquallyMany) {
    const auto table = organic::formulaTable();
    for (const organic::FormulaName& a : table) {
        for (const organic::FormulaName& b : table) {
            if (&a == &b) continue;
            const std::string compareA(a.name, a.compared);
            const std::string compareB(b.name, b.compared);
            // If a's compared prefix begins b's, one record can match both. Their compared lengths
            // must then differ, so the longest match is never a tie.
            if (compareB.rfind(compareA, 0) == 0) {
                EXPECT_NE(a.compared, b.compared) << a.name << " / " << b.name;
            }
        }
    }
}

// Each title must name a drawing, and each compared length must stay within its name. Then every
// one of the 127 drawings in the three catalogues must appear among the titles, so none is
// unreachable from the table.
TEST(FormulaTable, EveryTitleIsADrawingAndEveryDrawingHasANameLeadingToIt) {
    std::set<std::string> titles;
    for (const organic::FormulaName& entry : organic::formulaTable()) {
        EXPECT_NE(formula::drawingTitled(entry.title), nullptr) << entry.title;
        EXPECT_LE(entry.compared, std::char_traits<char>::length(entry.name)) << entry.name;
        titles.insert(entry.title);
    }
    std::size_t drawings = 0;
    for (const auto catalogue :
         {formula::openChainDrawings(), formula::ringSystemDrawings(), formula::naturalProductDrawings()}) {
        for (const formula::FormulaDrawing& drawing : catalogue) {
            EXPECT_EQ(titles.count(drawing.title), 1u) << drawing.title;
            ++drawings;
        }
    }
    EXPECT_EQ(drawings, 127u);
    EXPECT_EQ(titles.size(), 127u);
}

TEST(SubstanceIndexFile, HoldsTheNamesInOrderAndEveryRecordLeadsToADrawing) {
    // ELEMARIUM_DATA_DIR must be a string literal, since it is joined to the file name by literal
    // concatenation.
    std::FILE* file = std::fopen(ELEMARIUM_DATA_DIR "/vzorceus.ndx", "rb");
    ASSERT_NE(file, nullptr);
    std::string bytes;
    char chunk[4096];
    // Reads the whole file in 4096-byte chunks until fread returns 0.
    for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, count);
    std::fclose(file);
    // 179 records of 52 bytes each: 50 bytes of space-padded name, then CR LF.
    ASSERT_EQ(bytes.size(), 179u * 52u);
    std::set<std::string> reached;
    std::string previous;
    for (std::size_t n = 0; n < 179; ++n) {
        const std::string raw = bytes.substr(n * 52, 52);
        SCOPED_TRACE(raw);
        ASSERT_EQ(raw.substr(50), "\r\n");
        // Strips the trailing padding by searching from index 49; an all-space record would give
        // npos plus one, which is 0, an empty name.
        const std::string name = raw.substr(0, raw.find_last_not_of(' ', 49) + 1);
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The lowercased names must strictly increase, so a duplicate name fails as well.
        EXPECT_LT(previous, lower);  // alphabetical
        previous = lower;
        // Passes the 50 name bytes with a lone LF, the form record() builds, instead of the stored
        // CR LF.
        const organic::FormulaName* entry = organic::bestMatch(raw.substr(0, 50) + "\n");
        ASSERT_NE(entry, nullptr);
        reached.insert(entry->title);
        // The record and its drawing, as written out by hand.
        EXPECT_EQ(name, testing_support::recordTitles[n].name) << "record " << n;
        EXPECT_STREQ(entry->title, testing_support::recordTitles[n].title) << "the drawing record " << n << " leads to";
    }
    // The 179 records reach all 127 drawings, so some drawings are reached by more than one name.
    EXPECT_EQ(reached.size(), 127u);
}

}  // namespace
