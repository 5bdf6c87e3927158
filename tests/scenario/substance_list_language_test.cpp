// The substance list in Czech and German through the copies of the headless
// host that run in those languages: the names of the catalogue in the
// language's dictionary order (the expected rows written by hand from the
// catalogues and the languages' rules), the search by the beginning of a
// translated name, and Enter drawing the formula of the row's own record
// under its translated title.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"

namespace {

using scenario::HeadlessRun;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;
const char* const czechProgram = ELEMARIUM_HEADLESS_CS_PATH;
const char* const germanProgram = ELEMARIUM_HEADLESS_DE_PATH;

// Letters of the Kamenický code page, written out: á, č, ä.
const std::string aAcute = "\xA0";
const std::string cCaron = "\x87";
const std::string aUmlaut = "\x84";

// The list is the main menu's second entry in every language.
const std::string openList = "Down Enter ";

// A run of a program in a fresh directory with the bundled index file.
struct ListRun {
    explicit ListRun(const char* program) {
        run.setProgram(program);
        std::filesystem::copy_file(dataDirectory / "vzorceus.ndx", run.workDirectory() / "vzorceus.ndx");
    }
    HeadlessRun run;
};

// List rows 1, 2, ... of a snapshot show these names, each padded to the 50
// cells of its place.
void expectRows(const HeadlessRun& run, int snapshot, const std::vector<std::string>& names) {
    for (std::size_t at = 0; at < names.size(); ++at) {
        SCOPED_TRACE(names[at]);
        std::string padded = names[at];
        padded.resize(50, ' ');
        EXPECT_EQ(run.charactersAt(snapshot, 10, 6 + static_cast<int>(at), 50), padded);
    }
}

int barRow(const HeadlessRun& run, int snapshot) {
    for (int row = 1; row <= 16; ++row) {
        if (run.cell(snapshot, 8, 5 + row).attribute == 0x0F) return row;
    }
    return 0;
}

// The first 31 names of the Czech list: the comma, then the hyphen, before
// the digits; f before ch.
const std::vector<std::string> czechFirstNames{
    "1,1-dichlorethan",
    "1,2-diazin",
    "1,2-diazol",
    "1,2-dibromethan",
    "1,2-difenylethylen",
    "1,2-difluorethan",
    "1,2-dichlorethan",
    "1,2-dijodethan",
    "1,2-dimethylbenzen",
    "1,2-dimethylnaftalen",
    "1,2-epoxyethan",
    "1,3,5-trimethylbenzen",
    "1,3,7-trimethylxanthin",
    "1,3-diazin",
    "1,3-diazol",
    "1,3-dimethylbenzen",
    "1,4-diazin",
    "1,4-difenylbutan",
    "1,4-dimethylbenzen",
    "1,4-dioxan",
    "1,4-divinylbenzen",
    "1-isopropyl-4-methylbenzen",
    "1-methyl-2-(3-pyridyl)pyrrolidin",
    "2,2,2-trichlorethan-1,1-diol",
    "2-brom-2-chlor-1,1,1-trifluorethan",
    "2-chlorethanol",
    "2-propylpiperidin",
    "3,6-diacetylmorfin",
    "9-azaanthracen",
    "9-ethylanthracen",
    "acetaldehyd",
};

TEST(SubstanceListInCzech, TheFirstPageAndTheNextInTheCzechOrder) {
    ListRun czech(czechProgram);
    ASSERT_EQ(czech.run.run({}, openList + "snap PgDn PgDn snap Esc Esc"), 0) << czech.run.standardError();
    expectRows(czech.run, 1, {czechFirstNames.begin(), czechFirstNames.begin() + 16});
    EXPECT_EQ(barRow(czech.run, 1), 1);
    // PgDn to the bottom row (place 15), PgDn again: place 15 on the top row.
    expectRows(czech.run, 2, {czechFirstNames.begin() + 15, czechFirstNames.end()});
    EXPECT_EQ(barRow(czech.run, 2), 1);
}

TEST(SubstanceListInCzech, TheSearchFindsTheBeginningOfACzechName) {
    struct Case {
        const char* name;
        std::string keys;  // typed into the search field
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"a name", "\"kof\"", {"kofein", "kokain", "koniin", "kumen", "kyselina benzenkarboxylov" + aAcute}},
        {"a comma for the locants' comma", "LShift+1 , LShift+2 \"-d\"", {"1,2-diazin", "1,2-diazol"}},
        {"a full stop for it too, and ch", "LShift+1 . LShift+2 \"-dich\"", {"1,2-dichlorethan", "1,2-dijodethan"}},
        {"ch after h", "\"he\"", {"heptan", "heroin", "hexan", "hydrazin", "chinin", "chinolin", "chlorbenzen"}},
        {"capitals, and the accent of the name folded", "\"THIOMOC\"", {"thiomo" + cCaron + "ovina", "toluen"}},
        {"the keyboard layer's č on the number row", "\"mo\" 4 \"ov\"", {"mo" + cCaron + "ovina", "morfin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListRun czech(czechProgram);
        ASSERT_EQ(czech.run.run({}, openList + "F7 " + c.keys + " Enter snap Esc Esc"), 0);
        expectRows(czech.run, 1, c.rows);
        EXPECT_EQ(barRow(czech.run, 1), 1);
    }
}

// The graphics trace of a run without its title lines.
std::vector<std::string> drawingLines(const HeadlessRun& run) {
    std::vector<std::string> lines = run.traceLines();
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return line.rfind("text 20 460 ", 0) == 0; }),
                lines.end());
    return lines;
}

TEST(SubstanceListInCzech, KofeinLeadsToCaffeinesFormulaUnderItsCzechTitleAndIsSaidWithItsPlace) {
    ListRun czech(czechProgram);
    const std::filesystem::path speech = czech.run.workDirectory() / "speech.txt";
    ASSERT_EQ(czech.run.run({"--speech", speech.string()}, openList + "F7 \"kof\" Enter Enter x Esc Esc"), 0);
    const std::vector<std::string> trace = czech.run.traceLines();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "text 20 460 2 l 15 \"KOFEIN (1,3,7-TRIMETHYLXANTHIN)\""),
              trace.end());

    HeadlessRun english;
    std::filesystem::copy_file(dataDirectory / "vzorceus.ndx", english.workDirectory() / "vzorceus.ndx");
    ASSERT_EQ(english.run({}, "f F7 \"caf\" Enter Enter x Esc Esc"), 0);
    const std::vector<std::string> caffeine = drawingLines(english);
    ASSERT_GT(caffeine.size(), 10u);
    EXPECT_EQ(drawingLines(czech.run), caffeine);

    // kofein is the 108th name in Czech order (the 60th in the file's).
    const std::vector<std::string> said = scenario::readLines(speech);
    EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                            [](const std::string& line) { return line.find("kofein, 108 ") != std::string::npos; }));
}

TEST(SubstanceListInCzech, ANameTheCatalogueLacksStaysAsStoredAndSortsAmongTheCzechNames) {
    ListRun czech(czechProgram);
    std::string index = scenario::readFile(dataDirectory / "vzorceus.ndx");
    const std::size_t heroine = index.find("heroine ");
    ASSERT_EQ(heroine % 52, 0u);
    index.replace(heroine, 7, "hexanal");
    std::FILE* file = std::fopen((czech.run.workDirectory() / "vzorceus.ndx").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(index.data(), 1, index.size(), file);
    std::fclose(file);
    ASSERT_EQ(czech.run.run({}, openList + "F7 \"hep\" Enter snap Esc Esc"), 0);
    expectRows(czech.run, 1, {"heptan", "hexan", "hexanal", "hydrazin", "chinin"});
}

TEST(SubstanceListInCzech, ThePlainDisplayShowsTheNamesWithoutTheAccentsItLacks) {
    ListRun czech(czechProgram);
    ASSERT_EQ(czech.run.run({"--", "-"}, openList + "F7 \"thiomoc\" Enter snap Esc Esc"), 0);
    expectRows(czech.run, 1, {"thiomocovina", "toluen"});
}

TEST(SubstanceListInGerman, TheGermanOrderTakesUmlautsAsTheirVowels) {
    ListRun german(germanProgram);
    ASSERT_EQ(german.run.run({}, openList + "F7 \"essig\" Enter snap Esc Esc"), 0);
    expectRows(german.run, 1,
               {"Essigs" + aUmlaut + "ure", "Estradiol", "Ethan", "Ethan-1,2-diol", "Ethan-1,2-dithiol", "Ethanal",
                "Ethandis" + aUmlaut + "ure", "Ethanol", "Ethans" + aUmlaut + "ure", "Ethanthiol", "Ethen", "Ethin"});
}

}  // namespace
