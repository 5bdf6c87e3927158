// What a listener hears in Czech, through the headless host's --speech log
// with --language cs: for the main screens, the keys pressed and the
// utterances, written from the Czech catalogue's phrases and names. The
// values are said with the decimal comma Czech writes. (The menu and the
// device-error box in each language are in translated_screens_test, the
// search for a Czech name and the formula's title in
// substance_list_language_test.)

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"

namespace {

using Lines = std::vector<std::string>;

// One case of the suite: the data files a run starts with, the keys it types, and the utterances
// it expects in between the fixed opening and closing lines the test adds itself.
struct CzechSpeechCase {
    const char* name;
    // Names copied from ELEMARIUM_DATA_DIR into the run's work directory before the run; an empty
    // list leaves them out, which is how the table case without its data file comes to hear the
    // missing-file warning and bare symbols.
    std::vector<const char*> dataFiles;
    // Space-separated key names as the headless host takes them; every case ends with k, whose two
    // closing utterances the test appends rather than each case repeating them.
    std::string keys;
    Lines said;  // between the main menu as it appears and the end after K
};

// gtest finds this by argument-dependent lookup and prints a failing parameter by its case name
// instead of its raw bytes.
void PrintTo(const CzechSpeechCase& c, std::ostream* out) { *out << c.name; }

// Start of the table's assertive announcement; each use appends the element under the cursor, as
// "Vodík, H, 1, skupina 1, perioda 1" on entry or "Železo, Fe, 26, skupina 8, perioda 4" on return
// from the element box.
const std::string tableAppears = "assertive\tPeriodická soustava prvků. T přepne tabulku, C obarvení. ";
// The list announces itself complete with its first record and place, 1 z 179.
const std::string listAppears = "assertive\tOrganické látky. 1,1-dichlorethan, 1 z 179";
// Said each time F7 opens the search field, so the not-found and editing cases both expect it once
// per F7.
const std::string searchPrompt =
    "assertive\tHledání: napište začátek názvu a stiskněte Enter. Klávesa Esc hledání zruší.";

// Each expected line is a kind (screen, assertive or polite), a tab, then the text; the case names
// also become the test names, so they must be distinct and valid as identifiers.
const CzechSpeechCase czechCases[] = {
    {"InfoBox",
     {},
     "i Space k",
     {"polite\tInformace o programu, 3 z 4",
      "assertive\tElektronická encyklopedie organických látek a periodické soustavy prvků Elemarium 2.0. Pokračujte "
      "stisknutím libovolné klávesy.",
      "screen\tHlavní nabídka", "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4"}},
    {"TableWalkToIronAndItsBox",
     {"prvkyus.dat"},
     "p Down Down Down Right Right Right Right Right Right Right Enter Space Esc k",
     {"polite\tPeriodická soustava prvků, 1 z 4", "screen\tPeriodická soustava prvků",
      tableAppears + "Vodík, H, 1, skupina 1, perioda 1", "polite\tLithium, Li, 3, skupina 1, perioda 2",
      "polite\tSodík, Na, 11, skupina 1, perioda 3", "polite\tDraslík, K, 19, skupina 1, perioda 4",
      "polite\tVápník, Ca, 20, skupina 2, perioda 4", "polite\tSkandium, Sc, 21, skupina 3, perioda 4",
      "polite\tTitan, Ti, 22, skupina 4, perioda 4", "polite\tVanad, V, 23, skupina 5, perioda 4",
      "polite\tChrom, Cr, 24, skupina 6, perioda 4", "polite\tMangan, Mn, 25, skupina 7, perioda 4",
      "polite\tŽelezo, Fe, 26, skupina 8, perioda 4", "screen\tPopis prvku",
      "assertive\tŽelezo, Fe. Protonové číslo 26. Relativní atomová hmotnost 55,845. Teplota tání ve stupních "
      "Celsia: 1538. Teplota varu ve stupních Celsia: 2861. Elektronegativita 1,83. Hustota v kilogramech na metr "
      "krychlový: 7874. "
      "Oxidační čísla +3, +2. Pokračujte stisknutím libovolné klávesy.",
      "screen\tPeriodická soustava prvků", tableAppears + "Železo, Fe, 26, skupina 8, perioda 4",
      "screen\tHlavní nabídka", "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4"}},
    // Today's table, the colourings with their ranges, a move in a coloured table.
    {"TableSwitchesAndColourings",
     {"prvkyus.dat"},
     "p t c c c Right t Esc k",
     {"polite\tPeriodická soustava prvků, 1 z 4", "screen\tPeriodická soustava prvků",
      tableAppears + "Vodík, H, 1, skupina 1, perioda 1",
      "assertive\tDnešní tabulka, 118 prvků. Vodík, H, 1, skupina 1, perioda 1",
      "assertive\tObarveno podle teploty tání ve stupních Celsia, od -272,20 do 3422. Vodík, H, 1, skupina 1, "
      "perioda 1. Teplota tání ve stupních Celsia: -259,16.",
      "assertive\tObarveno podle teploty varu ve stupních Celsia, od -268,93 do 5930. Vodík, H, 1, skupina 1, "
      "perioda 1. Teplota varu ve stupních Celsia: -252,87.",
      "assertive\tObarveno podle elektronegativity, od 0,7 do 3,98. Vodík, H, 1, skupina 1, perioda 1. "
      "Elektronegativita 2,20.",
      "polite\tHelium, He, 2, skupina 18, perioda 1. Elektronegativita není známa.",
      "assertive\tPeriodická soustava prvků. Obarveno podle elektronegativity, od 0,7 do 3,98. Helium, He, 2, "
      "skupina 18, perioda 1. Elektronegativita není známa.",
      "screen\tHlavní nabídka", "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4"}},
    {"TableWithoutItsDataFileSaysSymbolsAndTheWarning",
     {},
     "p Right Enter Space Esc k",
     {"polite\tPeriodická soustava prvků, 1 z 4", "screen\tPeriodická soustava prvků",
      tableAppears + "H, 1, skupina 1, perioda 1", "polite\tHe, 2, skupina 18, perioda 1",
      "assertive\tUpozornění! PRVKYUS.DAT nebyl nalezen v aktuálním adresáři. Pokračujte stisknutím libovolné "
      "klávesy.",
      "screen\tPeriodická soustava prvků", tableAppears + "He, 2, skupina 18, perioda 1", "screen\tHlavní nabídka",
      "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4"}},
    // The list in Czech order, the bar moved and paged.
    {"ListMovesAndPages",
     {"vzorceus.ndx"},
     "v Up Down PgDn PgDn Esc k",
     {"polite\tVzorce organických látek, 2 z 4", "screen\tOrganické látky", listAppears,
      "polite\t1,1-dichlorethan, 1 z 179", "polite\t1,2-diazin, 2 z 179", "polite\t1,3-dimethylbenzen, 16 z 179",
      "polite\t1,3-dimethylbenzen, 16 z 179", "screen\tHlavní nabídka",
      "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4"}},
    {"NotFoundWarningThenTheBarAgain",
     {"vzorceus.ndx"},
     "v Down F7 x y Enter Space F7 Esc Esc k",
     {"polite\tVzorce organických látek, 2 z 4", "screen\tOrganické látky", listAppears, "polite\t1,2-diazin, 2 z 179",
      searchPrompt, "polite\tx", "polite\ty", "assertive\tHledám...",
      "assertive\tUpozornění! Látka nebyla nalezena. Pokračujte stisknutím libovolné klávesy.",
      "polite\t1,2-diazin, 2 z 179", searchPrompt, "polite\t1,2-diazin, 2 z 179", "screen\tHlavní nabídka",
      "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4"}},
    // The letters passed over and deleted, and the typing mode after Ins.
    {"EditingKeysInTheSearchField",
     {"vzorceus.ndx"},
     "v F7 a b Left Left Del Ins Ins Esc Esc k",
     {"polite\tVzorce organických látek, 2 z 4", "screen\tOrganické látky", listAppears, searchPrompt, "polite\ta",
      "polite\tb", "polite\tb", "polite\ta", "polite\ta", "polite\tVkládání", "polite\tPřepisování",
      "polite\t1,1-dichlorethan, 1 z 179", "screen\tHlavní nabídka",
      "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4"}},
};

// No fixture state: each case builds its own run inside the test body.
class SaidInCzech : public ::testing::TestWithParam<CzechSpeechCase> {};

TEST_P(SaidInCzech, KeysGiveTheseUtterances) {
    const CzechSpeechCase& c = GetParam();
    // A fresh run per case, so data files copied for one case never reach the work directory of
    // another.
    scenario::HeadlessRun run;
    for (const char* file : c.dataFiles)
        std::filesystem::copy_file(std::filesystem::path(ELEMARIUM_DATA_DIR) / file, run.workDirectory() / file);
    // The speech log goes into the run's own work directory, so parallel or repeated runs do not
    // share a file.
    const std::filesystem::path speech = run.workDirectory() / "speech.txt";
    // A nonzero exit stops the case and shows the host's standard error, since the log would then
    // be incomplete.
    ASSERT_EQ(run.run({"--language", "cs", "--speech", speech.string()}, c.keys), 0) << run.standardError();
    // The main menu's screen and announcement start every log, before the first key is pressed.
    Lines expected{"screen\tHlavní nabídka", "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4"};
    expected.insert(expected.end(), c.said.begin(), c.said.end());
    // Choosing Konec says its place 4 z 4 and then the farewell, which end every log.
    expected.insert(expected.end(), {"polite\tKonec, 4 z 4", "assertive\tKonec programu Elemarium."});
    // The whole log is compared line by line, so an extra, missing or reordered utterance fails
    // the case as surely as a wrong word.
    EXPECT_EQ(scenario::readLines(speech), expected);
}

// The generator turns each case's name into the test's suffix, as
// Speech/SaidInCzech.KeysGiveTheseUtterances/InfoBox.
INSTANTIATE_TEST_SUITE_P(Speech, SaidInCzech, ::testing::ValuesIn(czechCases),
                         [](const ::testing::TestParamInfo<CzechSpeechCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
