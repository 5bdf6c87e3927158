// What the program says, through the headless host's --speech log: for each
// screen, the keys a user presses and the utterances a listener hears, written
// from what the screens show. Listening may also begin in the middle of a
// screen, as a desktop user's speech key switches it on: those cases run the
// program in this process, on a host whose listener comes in between two
// keys. With speech off the program works as before: the element data file
// is read only by the element box.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/elemarium.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "host/headless/options.h"
#include "host/headless/us_keyboard.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/machine.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "tests/scenario/headless_run.h"

namespace {

using scenario::HeadlessRun;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

const fs::path dataDirectory = ELEMARIUM_DATA_DIR;

std::string assertive(const std::string& text) { return "assertive\t" + text; }
std::string polite(const std::string& text) { return "polite\t" + text; }
std::string screenName(const std::string& name) { return "screen\t" + name; }

Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The table as it appears: its name and the keys that switch its edition and colouring.
const std::string tableAppears = "Periodic table. T switches the table, C the colouring. ";
const Lines mainMenu{screenName("Main menu"), assertive("Main menu. Periodic table, 1 of 4")};
const Lines quitFromMenu{polite("Quit, 4 of 4"), assertive("End of Elemarium.")};
const Lines listAppears{screenName("Organic substances"), assertive("Organic substances. 1-butanol, 1 of 179")};
const std::string searchPrompt = "Search: type the beginning of a name, then press Enter. Esc cancels.";
const std::string ironBox =
    "Iron, Fe. Atomic number 26. Relative atomic mass 55.845. Melting point 1538 degrees Celsius. Boiling point "
    "2861 degrees Celsius. Electronegativity 1.83. Density 7874 kilograms per cubic metre. Oxidation states +3, +2. "
    "Press any key to continue.";
const std::string heliumBox =
    "Helium, He. Atomic number 2. Relative atomic mass 4.002602. Melting point -272.20 degrees Celsius. Boiling "
    "point -268.93 degrees Celsius. Electronegativity not known. Density 0.1786 kilograms per cubic metre. "
    "Oxidation states 0. Press any key to continue.";

struct SpeechCase {
    const char* name;
    std::vector<std::string> options;  // host options and the program's arguments
    std::vector<const char*> dataFiles;
    // The key script. With the word "listen" in it, nobody listens to the
    // keys before it; the listener comes while the program waits for the
    // first key after it.
    std::string keys;
    Lines said;
};

void PrintTo(const SpeechCase& c, std::ostream* out) { *out << c.name; }

constexpr std::string_view listenWord = " listen ";

struct RunEnded {
    int status = 0;
};

// The program's host for the cases where listening begins midway: the steps
// of the script as the headless host carries them out, and what the program
// says in the lines of the headless host's --speech log.
class MidwayListener final : public platform::Host {
public:
    MidwayListener(headless::KeyScript unheard, headless::KeyScript heard)
        : unheard_(std::move(unheard)), heard_(std::move(heard)) {}

    void pause(std::uint32_t) override {}
    void waitForInput(platform::Awaited awaited) override {
        if (!platform::inputQueued(awaited)) feed();
    }
    void pollInput() override {
        if (!platform::inputQueued()) feed();
    }
    void sound(platform::SoundEvent) override {}
    bool listensToSpeech() const override { return listening_; }
    void speak(platform::Utterance utterance) override {
        said.push_back(utterance.politeness == platform::Utterance::Politeness::assertive
                           ? assertive(std::string(utterance.text))
                           : polite(std::string(utterance.text)));
    }
    void screenNamed(std::string_view name) override { said.push_back(screenName(std::string(name))); }
    [[noreturn]] void endProgram(int status) override { throw RunEnded{status}; }

    Lines said;

private:
    // The next step that delivers input; the listener comes with the first
    // step of the heard script. The script's end ends the run, as Quit would.
    void feed() {
        for (;;) {
            const bool inUnheard = nextStep_ < unheard_.steps.size();
            if (!inUnheard && nextStep_ - unheard_.steps.size() >= heard_.steps.size()) throw RunEnded{0};
            listening_ = !inUnheard;
            const headless::ScriptStep& step =
                inUnheard ? unheard_.steps[nextStep_] : heard_.steps[nextStep_ - unheard_.steps.size()];
            ++nextStep_;
            switch (step.kind) {
                case headless::ScriptStep::Kind::snap:
                    continue;
                case headless::ScriptStep::Kind::pointer:
                    headless::deliverPointerStroke(step.pointer, lastClick_);
                    return;
                case headless::ScriptStep::Kind::close:
                    platform::requestClose();
                    return;
                case headless::ScriptStep::Kind::keys:
                    for (const headless::KeyStroke& stroke : step.strokes) headless::deliverStroke(stroke);
                    return;
            }
        }
    }

    headless::KeyScript unheard_;
    headless::KeyScript heard_;
    std::size_t nextStep_ = 0;
    bool listening_ = false;
    headless::PointerStroke lastClick_{headless::PointerStroke::Kind::click, 1, 1};
};

// Runs the program in this process, in `directory`, with listening switched
// on where the script says; what it said.
Lines runListeningMidway(const SpeechCase& c, const fs::path& directory) {
    const std::size_t at = c.keys.find(listenWord);
    headless::KeyScript unheard = headless::parseKeyScript(c.keys.substr(0, at));
    headless::KeyScript heard = headless::parseKeyScript(c.keys.substr(at + listenWord.size()));
    EXPECT_EQ(unheard.error + heard.error, "");
    const headless::Options options = headless::parseOptions(c.options);
    EXPECT_EQ(options.error, "");
    MidwayListener host(std::move(unheard), std::move(heard));
    const fs::path before = fs::current_path();
    fs::current_path(directory);
    platform::startMachine(options.machine, host, options.programArguments);
    for (const headless::DeviceErrorInjection& injection : options.deviceErrors)
        platform::injectDeviceFault(injection.operation, injection.fault, injection.occurrence);
    try {
        app::runElemarium();
    } catch (const RunEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }
    fs::current_path(before);
    return host.said;
}

class SaidOnScreens : public ::testing::TestWithParam<SpeechCase> {};

TEST_P(SaidOnScreens, KeysGiveTheseUtterances) {
    const SpeechCase& c = GetParam();
    HeadlessRun run;
    for (const char* file : c.dataFiles) fs::copy_file(dataDirectory / file, run.workDirectory() / file);
    if (c.keys.find(listenWord) != std::string::npos) {
        EXPECT_EQ(runListeningMidway(c, run.workDirectory()), c.said);
        return;
    }
    const fs::path speech = run.workDirectory() / "speech.txt";
    std::vector<std::string> options{"--speech", speech.string()};
    options.insert(options.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(run.run(options, c.keys), 0) << run.standardError();
    EXPECT_EQ(scenario::readLines(speech), c.said);
}

const SpeechCase speechCases[] = {
    {"MainMenuMovesWrapAndHotkeyQuits",
     {},
     {},
     "Up Down Down q",
     mainMenu +
         Lines{polite("Quit, 4 of 4"), polite("Periodic table, 1 of 4"),
               polite("Formulae of organic substances, 2 of 4")} +
         quitFromMenu},
    {"InfoBoxSaysItsTextAndTheKeyThatClosesIt",
     {},
     {},
     "i Space q",
     mainMenu +
         Lines{polite("Info about the program, 3 of 4"),
               assertive("Electronic encyclopedia of organic substances and periodic table Elemarium 2.0. "
                         "Press any key to continue.")} +
         mainMenu + quitFromMenu},
    {"TableWalkToIronAndItsBox",
     {},
     {"prvkyus.dat"},
     "p Down Down Down Right Right Right Right Right Right Right Enter Space Esc q",
     mainMenu +
         Lines{polite("Periodic table, 1 of 4"), screenName("Periodic table"),
               assertive(tableAppears + "Hydrogen, H, 1, group 1, period 1"),
               polite("Lithium, Li, 3, group 1, period 2"), polite("Sodium, Na, 11, group 1, period 3"),
               polite("Potassium, K, 19, group 1, period 4"), polite("Calcium, Ca, 20, group 2, period 4"),
               polite("Scandium, Sc, 21, group 3, period 4"), polite("Titanium, Ti, 22, group 4, period 4"),
               polite("Vanadium, V, 23, group 5, period 4"), polite("Chromium, Cr, 24, group 6, period 4"),
               polite("Manganese, Mn, 25, group 7, period 4"), polite("Iron, Fe, 26, group 8, period 4"),
               screenName("Element description"), assertive(ironBox), screenName("Periodic table"),
               assertive(tableAppears + "Iron, Fe, 26, group 8, period 4")} +
         mainMenu + quitFromMenu},
    {"TableWithoutItsDataFileSaysSymbolsAndTheWarning",
     {},
     {},
     "p Right Enter Space Esc q",
     mainMenu +
         Lines{polite("Periodic table, 1 of 4"), screenName("Periodic table"),
               assertive(tableAppears + "H, 1, group 1, period 1"), polite("He, 2, group 18, period 1"),
               assertive("Warning! PRVKYUS.DAT not found in the current directory. Press any key to continue."),
               screenName("Periodic table"), assertive(tableAppears + "He, 2, group 18, period 1")} +
         mainMenu + quitFromMenu},
    // T and C are said, the cell under the cursor after them; with a
    // colouring each move says the cell's value after it.
    {"TableSwitchesAreSaidAndAColouredMoveSaysTheValue",
     {},
     {"prvkyus.dat"},
     "p t c c c Right t Esc q",
     mainMenu +
         Lines{polite("Periodic table, 1 of 4"), screenName("Periodic table"),
               assertive(tableAppears + "Hydrogen, H, 1, group 1, period 1"),
               assertive("Today's table, 118 elements. Hydrogen, H, 1, group 1, period 1"),
               assertive("Coloured by melting point in degrees Celsius, from -272.20 to 3422. Hydrogen, H, 1, group 1, "
                         "period 1. Melting point -259.16 degrees Celsius."),
               assertive("Coloured by boiling point in degrees Celsius, from -268.93 to 5930. Hydrogen, H, 1, group 1, "
                         "period 1. Boiling point -252.87 degrees Celsius."),
               assertive("Coloured by electronegativity, from 0.7 to 3.98. Hydrogen, H, 1, group 1, period 1. "
                         "Electronegativity 2.20."),
               polite("Helium, He, 2, group 18, period 1. Electronegativity not known."),
               assertive("Periodic table. Coloured by electronegativity, from 0.7 to 3.98. Helium, He, 2, group 18, "
                         "period 1. Electronegativity not known.")} +
         mainMenu + quitFromMenu},
    {"ListMovesAndPagesSayTheRecordUnderTheBar",
     {},
     {"vzorceus.ndx"},
     "f Up Down PgDn PgDn Esc q",
     mainMenu + Lines{polite("Formulae of organic substances, 2 of 4")} + listAppears +
         Lines{polite("1-butanol, 1 of 179"), polite("1-methyl-2-pyridylpyrolidine, 2 of 179"),
               polite("1.3-diazine, 16 of 179"), polite("1.3-diazine, 16 of 179")} +
         mainMenu + quitFromMenu},
    {"SearchEchoesTypingThenSaysTheRecordFoundAndItsFormula",
     {},
     {"vzorceus.ndx"},
     "f F7 b e n x Backspace z Enter Enter Space Esc q",
     mainMenu + Lines{polite("Formulae of organic substances, 2 of 4")} + listAppears +
         Lines{assertive(searchPrompt), polite("b"), polite("e"), polite("n"), polite("x"), polite("x"), polite("z"),
               assertive("Searching..."), assertive("Found: benzaldehyde, 48 of 179"), screenName("Structural formula"),
               assertive("BENZALDEHYDE, BENZENECARBALDEHYDE. Press any key to return to the list."),
               screenName("Organic substances"), assertive("Organic substances. benzaldehyde, 48 of 179")} +
         mainMenu + quitFromMenu},
    {"CaffeineFormulaSaysItsTitle",
     {},
     {"vzorceus.ndx"},
     "f F7 c a f Enter Enter Space Esc q",
     mainMenu + Lines{polite("Formulae of organic substances, 2 of 4")} + listAppears +
         Lines{assertive(searchPrompt), polite("c"), polite("a"), polite("f"), assertive("Searching..."),
               assertive("Found: caffeine, 60 of 179"), screenName("Structural formula"),
               assertive("CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE. Press any key to return to the list."),
               screenName("Organic substances"), assertive("Organic substances. caffeine, 60 of 179")} +
         mainMenu + quitFromMenu},
    {"NotFoundWarningThenTheBarAgain",
     {},
     {"vzorceus.ndx"},
     "f Down F7 x y Enter Space F7 Esc Esc q",
     mainMenu + Lines{polite("Formulae of organic substances, 2 of 4")} + listAppears +
         Lines{polite("1-methyl-2-pyridylpyrolidine, 2 of 179"), assertive(searchPrompt), polite("x"), polite("y"),
               assertive("Searching..."), assertive("Warning! Substance not found. Press any key to continue."),
               polite("1-methyl-2-pyridylpyrolidine, 2 of 179"), assertive(searchPrompt),
               polite("1-methyl-2-pyridylpyrolidine, 2 of 179")} +
         mainMenu + quitFromMenu},
    {"EditingKeysInTheSearchField",
     {},
     {"vzorceus.ndx"},
     "f F7 a b Left Left Del Ins Ins Esc Esc q",
     mainMenu + Lines{polite("Formulae of organic substances, 2 of 4")} + listAppears +
         Lines{assertive(searchPrompt), polite("a"), polite("b"), polite("b"), polite("a"), polite("a"),
               polite("Insert"), polite("Overwrite"), polite("1-butanol, 1 of 179")} +
         mainMenu + quitFromMenu},
    // The Czech box says its Czech with the accents in either glyph set.
    {"CriticalErrorBoxInGlyphMode",
     {"--device-error", "open:2:B"},
     {},
     "f Right Left Right Enter Space q",
     mainMenu +
         Lines{polite("Formulae of organic substances, 2 of 4"),
               assertive("Chyba! Chyba na disku B: Disk není připraven. Opakovat, 1 of 3"), polite("Zrušit, 2 of 3"),
               polite("Opakovat, 1 of 3"), polite("Zrušit, 2 of 3"),
               assertive("Warning! VZORCEUS.NDX not found in the current directory. Press any key to "
                         "continue.")} +
         mainMenu + quitFromMenu},
    {"CriticalErrorBoxInPlainMode",
     {"--device-error", "open:5:A", "-"},
     {},
     "f Enter Space q",
     mainMenu +
         Lines{polite("Formulae of organic substances, 2 of 4"),
               assertive("Chyba! Chyba na disku A: Špatný požadavek. Opakovat, 1 of 3"),
               assertive("Warning! VZORCEUS.NDX not found in the current directory. Press any key to "
                         "continue.")} +
         mainMenu + quitFromMenu},
    // A record that cannot be read draws nothing, and says so.
    {"FormulaScreenWithoutADrawing",
     {"--device-error", "seek:2:A"},
     {"vzorceus.ndx"},
     "f Enter z Space Esc q",
     mainMenu + Lines{polite("Formulae of organic substances, 2 of 4")} + listAppears +
         Lines{assertive("Chyba! Chyba na disku A: Disk není připraven. Opakovat, 1 of 3"), polite("Zrušit, 2 of 3"),
               screenName("Structural formula"), assertive("No formula is drawn. Press any key to return to the list."),
               screenName("Organic substances"), assertive("Organic substances. 1-butanol, 1 of 179")} +
         mainMenu + quitFromMenu},
    {"CriticalErrorBoxForThePrinter",
     {"--device-error", "open:9:printer"},
     {},
     "f i Space q",
     mainMenu +
         Lines{polite("Formulae of organic substances, 2 of 4"),
               assertive("Chyba! Chyba na tiskárně. Opakovat, 1 of 3"), polite("Ignorovat, 3 of 3"),
               assertive("Warning! VZORCEUS.NDX not found in the current directory. Press any key to "
                         "continue.")} +
         mainMenu + quitFromMenu},
    // Listening begins while a screen shows: the screen is announced in full
    // at the next move of its focus, or at the next wait when a key moves
    // nothing, and all that follows is complete.
    {"ListeningBeginsOnTheMainMenu",
     {},
     {},
     "Down listen Down q",
     Lines{screenName("Main menu"), assertive("Main menu. Info about the program, 3 of 4")} + quitFromMenu},
    {"ListeningBeginsBeforeAKeyThatMovesNothing",
     {},
     {},
     "Down listen x q",
     Lines{screenName("Main menu"), assertive("Main menu. Formulae of organic substances, 2 of 4")} + quitFromMenu},
    {"ListeningBeginsOnTheCriticalErrorBox",
     {"--device-error", "open:2:B", "-"},
     {},
     "f listen Right Enter Space q",
     Lines{assertive("Chyba! Chyba na disku B: Disk není připraven. Zrušit, 2 of 3"),
           assertive("Warning! VZORCEUS.NDX not found in the current directory. Press any key to continue.")} +
         mainMenu + quitFromMenu},
    {"ListeningBeginsOnTheTable",
     {},
     {"prvkyus.dat"},
     "p listen Right Enter Space Esc q",
     Lines{screenName("Periodic table"), assertive(tableAppears + "Helium, He, 2, group 18, period 1"),
           screenName("Element description"), assertive(heliumBox), screenName("Periodic table"),
           assertive(tableAppears + "Helium, He, 2, group 18, period 1")} +
         mainMenu + quitFromMenu},
    // The names are read on the graphics screen then: a device fault there
    // is answered without the box, which could not be seen, and the cells
    // are said by their symbols.
    {"ListeningBeginsOnTheTableAndItsDataFileFails",
     {"--device-error", "open:2:C"},
     {"prvkyus.dat"},
     "p listen Right Enter Space Esc q",
     Lines{screenName("Periodic table"), assertive(tableAppears + "He, 2, group 18, period 1"),
           screenName("Element description"), assertive(heliumBox), screenName("Periodic table"),
           assertive(tableAppears + "He, 2, group 18, period 1")} +
         mainMenu + quitFromMenu},
    {"ListeningBeginsOnTheList",
     {},
     {"vzorceus.ndx"},
     "f Down listen Down Esc q",
     Lines{screenName("Organic substances"), assertive("Organic substances. 1-propanol, 3 of 179")} + mainMenu +
         quitFromMenu},
    {"ListeningBeginsInTheSearchField",
     {},
     {"vzorceus.ndx"},
     "f F7 listen b Esc Esc q",
     Lines{assertive(searchPrompt), polite("b"), polite("1-butanol, 1 of 179")} + mainMenu + quitFromMenu},
};

INSTANTIATE_TEST_SUITE_P(Speech, SaidOnScreens, ::testing::ValuesIn(speechCases),
                         [](const ::testing::TestParamInfo<SpeechCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

// With speech off, the table opens the element data file only for the element
// box, as it always did: a fault on the first open strikes at Enter, not when
// the table appears or its cursor moves. With speech on, the names are read
// as the table appears.
TEST(SpeechOff, TheElementFileIsOpenedOnlyByTheElementBox) {
    for (const bool speaking : {false, true}) {
        SCOPED_TRACE(speaking ? "speech on" : "speech off");
        HeadlessRun run;
        fs::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
        std::vector<std::string> options{"--device-error", "open:2:C"};
        if (speaking) options.insert(options.end(), {"--speech", (run.workDirectory() / "speech.txt").string()});
        ASSERT_EQ(run.run(options, "p Right Down snap Enter snap Right Enter Space Esc q"), 0);
        ASSERT_EQ(run.snapshotCount(), 3);  // the last at the program's end
        // The table is a graphics screen, with no text buffer in its snapshot;
        // the critical-error box is on a text screen.
        EXPECT_EQ(run.snapshotExists(1, "vram"), speaking);
        EXPECT_EQ(run.snapshotExists(2, "vram"), !speaking);
    }
}

}  // namespace
