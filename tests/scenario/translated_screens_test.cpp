// The shell's screens and the screen kit's boxes in each language, through
// copies of the headless host that run in Czech and in German
// (chosen_language.cpp), against the translators' texts: the main menu with
// the hotkeys of its language, the information box, a warning and the
// device-error box. English, through the host itself, as it always was.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "screen/kamenicky.h"
#include "tests/scenario/headless_run.h"
#include "tests/support/test_names.h"

namespace {

using scenario::HeadlessRun;
using screen::toKamenicky;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

template <std::size_t N>
std::string bytes(const std::array<char, N>& kamenicky) {
    return kamenicky.data();
}

// The status line: a text padded to the screen's 80 columns.
std::string statusLine(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// A menu entry or a button: its text and where its hotkey letter stands.
struct Hotkeyed {
    std::string text;
    std::size_t hotkeyAt;
};

struct LanguageCase {
    const char* name;
    const char* program;
    std::array<Hotkeyed, 4> menu;
    std::string help;
    std::array<std::string, 4> info;
    std::string warningTitle;
    std::string pressAnyKey;
    char formulaeKey;
    char quitKey;
    char otherQuitKey;  // another language's: no hotkey here
    // The device-error box for a read fault on drive C.
    std::string errorTitle;
    std::string diskLine;
    std::string readFault;
    std::array<Hotkeyed, 3> buttons;
    // What a listener hears: the menu, Down, the quit key; and the box.
    std::vector<std::string> menuSaid;
    std::string errorSaid;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

const std::string arrows = "\xC9\xFA,\xCA\xFB";

const LanguageCase english{
    "English",
    ELEMARIUM_HEADLESS_PATH,
    {{{"Periodic table", 0}, {"Formulae of organic substances", 0}, {"Info about the program", 0}, {"Quit", 0}}},
    statusLine(" Using " + arrows + "  choose from the menu."),
    {"    Electronic encyclopedia  ", "     of organic substances  ", "       and periodic table ",
     "          Elemarium 2.0    "},
    "              Warning !              ",
    statusLine(" Please press any key to continue."),
    'f',
    'q',
    'k',
    std::string(17, ' ') + "Chyba !" + std::string(17, ' '),
    "Chyba na disku C:",
    bytes(toKamenicky("      Chybné čtení")),
    {{{"Opakovat", 0}, {bytes(toKamenicky("Zrušit")), 0}, {"Ignorovat", 0}}},
    {"screen\tMain menu", "assertive\tMain menu. Periodic table, 1 of 4",
     "polite\tFormulae of organic substances, 2 of 4", "polite\tQuit, 4 of 4", "assertive\tEnd of Elemarium."},
    "assertive\tChyba! Chyba na disku C: Chybné čtení. Opakovat, 1 of 3",
};

const LanguageCase czech{
    "Czech",
    ELEMARIUM_HEADLESS_CS_PATH,
    {{{bytes(toKamenicky("Periodická soustava prvků")), 0},
      {bytes(toKamenicky("Vzorce organických látek")), 0},
      {"Informace o programu", 0},
      {"Konec", 0}}},
    statusLine(bytes(toKamenicky(" Šipkami ")) + arrows + bytes(toKamenicky("  vyberte položku z nabídky."))),
    {bytes(toKamenicky("   Elektronická encyklopedie")), bytes(toKamenicky("       organických látek")),
     bytes(toKamenicky("  a periodické soustavy prvků")), "          Elemarium 2.0"},
    bytes(toKamenicky("             Upozornění!             ")),
    statusLine(bytes(toKamenicky(" Pokračujte stisknutím libovolné klávesy."))),
    'v',
    'k',
    'q',
    std::string(17, ' ') + "Chyba !" + std::string(17, ' '),
    "Chyba na disku C:",
    bytes(toKamenicky("       Chyba čtení")),
    {{{"Opakovat", 0}, {bytes(toKamenicky("Zrušit")), 0}, {"Ignorovat", 0}}},
    {"screen\tHlavní nabídka", "assertive\tHlavní nabídka. Periodická soustava prvků, 1 z 4",
     "polite\tVzorce organických látek, 2 z 4", "polite\tKonec, 4 z 4", "assertive\tKonec programu Elemarium."},
    "assertive\tChyba! Chyba na disku C: Chyba čtení. Opakovat, 1 z 3",
};

const LanguageCase german{
    "German",
    ELEMARIUM_HEADLESS_DE_PATH,
    {{{"Periodensystem", 0},
      {"Formeln organischer Stoffe", 0},
      {bytes(toKamenicky("Info über das Programm")), 0},
      {"Beenden", 0}}},
    statusLine(" Mit " + arrows + bytes(toKamenicky("  einen Menüpunkt auswählen."))),
    {"Elektronisches Nachschlagewerk", "    der organischen Stoffe", "    und des Periodensystems",
     "          Elemarium 2.0"},
    "              Achtung!               ",
    statusLine(bytes(toKamenicky(" Bitte eine beliebige Taste drücken."))),
    'f',
    'b',
    'q',
    std::string(17, ' ') + "Fehler!" + std::string(17, ' '),
    "Fehler auf Lw. C:",
    "        Lesefehler",
    {{{"Erneut", 0}, {"Abbruch", 0}, {"Weiter", 0}}},
    {"screen\tHauptmenü", "assertive\tHauptmenü. Periodensystem, 1 von 4",
     "polite\tFormeln organischer Stoffe, 2 von 4", "polite\tBeenden, 4 von 4", "assertive\tElemarium wird beendet."},
    "assertive\tFehler! Fehler auf Lw. C: Lesefehler. Erneut, 1 von 3",
};

class TranslatedScreens : public ::testing::TestWithParam<LanguageCase> {};

// The menu, the information box, the warning that the substance index is
// missing (none in the run's directory), the menu again after another
// language's quit key, and the end after its own.
TEST_P(TranslatedScreens, MainMenuInformationBoxAndWarningInTheLanguageAndItsQuitKeyEndsTheProgram) {
    const LanguageCase& c = GetParam();
    HeadlessRun run;
    run.setProgram(c.program);
    const std::string keys =
        std::string("snap i snap Space ") + c.formulaeKey + " snap Space " + c.otherQuitKey + " snap " + c.quitKey;
    ASSERT_EQ(run.run({}, keys), 0);
    ASSERT_EQ(run.snapshotCount(), 5);

    for (const int snapshot : {1, 4}) {
        SCOPED_TRACE(snapshot);
        for (std::size_t item = 0; item < c.menu.size(); ++item) {
            SCOPED_TRACE(item);
            const Hotkeyed& entry = c.menu[item];
            const int row = 8 + static_cast<int>(item);
            EXPECT_EQ(run.charactersAt(snapshot, 25, row, static_cast<int>(entry.text.size())), entry.text);
            if (item == 0) continue;  // under the bar
            const int hotkeyColumn = 25 + static_cast<int>(entry.hotkeyAt);
            for (int column = 25; column < 25 + static_cast<int>(entry.text.size()); ++column) {
                EXPECT_EQ(run.cell(snapshot, column, row).attribute, column == hotkeyColumn ? 0x3E : 0x30) << column;
            }
        }
        EXPECT_EQ(run.charactersAt(snapshot, 1, 25, 80), c.help);
    }

    for (std::size_t line = 0; line < c.info.size(); ++line) {
        SCOPED_TRACE(line);
        const int row = line == 3 ? 14 : 10 + static_cast<int>(line);
        EXPECT_EQ(run.charactersAt(2, 25, row, static_cast<int>(c.info[line].size())), c.info[line]);
        EXPECT_EQ(run.cell(2, 25, row).attribute, line == 3 ? 0x1A : 0x1F);
    }
    EXPECT_EQ(run.charactersAt(2, 1, 25, 80), c.pressAnyKey);

    EXPECT_EQ(run.charactersAt(3, 22, 10, 37), c.warningTitle);
    for (int column = 22; column <= 58; ++column) EXPECT_EQ(run.cell(3, column, 10).attribute, 0x70) << column;
    EXPECT_EQ(run.charactersAt(3, 1, 25, 80), c.pressAnyKey);

    // Quit leaves the screen cleared as the standard glyph set comes back.
    EXPECT_EQ(run.charactersAt(5, 1, 1, 80), std::string(80, ' '));
    EXPECT_EQ(run.charactersAt(5, 25, 8 + 3, 10), std::string(10, ' '));
}

// A read fault on drive C as the periodic table's Enter reads the element
// data: the box in the language, the hotkey of its second button closing it
// (the table's graphics screen comes back, with no text cells to dump).
TEST_P(TranslatedScreens, DeviceErrorBoxInTheLanguageAndItsButtonsHotkey) {
    const LanguageCase& c = GetParam();
    HeadlessRun run;
    run.setProgram(c.program);
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
    const char cancelKey = c.buttons[1].text[c.buttons[1].hotkeyAt];
    ASSERT_EQ(run.run({"--device-error", "read:11:C"},
                      std::string("p Enter snap ") + static_cast<char>(cancelKey | 0x20) + " snap Esc " + c.quitKey),
              0);
    EXPECT_EQ(run.charactersAt(1, 21, 7, 41), c.errorTitle);
    EXPECT_EQ(run.charactersAt(1, 32, 9, static_cast<int>(c.diskLine.size())), c.diskLine);
    EXPECT_EQ(run.charactersAt(1, 28, 11, static_cast<int>(c.readFault.size())), c.readFault);
    const int buttonColumns[] = {26, 38, 48};
    for (std::size_t button = 0; button < c.buttons.size(); ++button) {
        SCOPED_TRACE(button);
        const Hotkeyed& label = c.buttons[button];
        const int column = buttonColumns[button];
        EXPECT_EQ(run.charactersAt(1, column, 13, static_cast<int>(label.text.size())), label.text);
        const std::uint8_t hotkey = button == 0 ? 0x0F : 0x4F;  // the first is selected
        EXPECT_EQ(run.cell(1, column + static_cast<int>(label.hotkeyAt), 13).attribute, hotkey);
    }
    EXPECT_FALSE(run.snapshotExists(2, "vram"));
    EXPECT_TRUE(run.snapshotExists(2, "png"));
}

// The menu's words come from the translated texts, with the phrases of the
// language around them; the box's message from its translated lines.
TEST_P(TranslatedScreens, TheMenuAndTheDeviceErrorBoxAreSaidInTheLanguage) {
    const LanguageCase& c = GetParam();
    HeadlessRun menu;
    menu.setProgram(c.program);
    const std::filesystem::path menuSpeech = menu.workDirectory() / "speech.txt";
    ASSERT_EQ(menu.run({"--speech", menuSpeech.string()}, std::string("Down ") + c.quitKey), 0);
    EXPECT_EQ(scenario::readLines(menuSpeech), c.menuSaid);

    HeadlessRun box;
    box.setProgram(c.program);
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", box.workDirectory() / "prvkyus.dat");
    const std::filesystem::path boxSpeech = box.workDirectory() / "speech.txt";
    ASSERT_EQ(box.run({"--speech", boxSpeech.string(), "--device-error", "read:11:C"}, "p Enter Esc"), 0);
    const std::vector<std::string> said = scenario::readLines(boxSpeech);
    EXPECT_NE(std::find(said.begin(), said.end(), c.errorSaid), said.end()) << testing::PrintToString(said);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreens, ::testing::Values(english, czech, german),
                         [](const ::testing::TestParamInfo<LanguageCase>& param) {
                             return testing_support::caseName(param.param.name);
                         });

// On the plain display the box keeps its texts without the letters the
// standard glyphs lack; Czech keeps them, German translates them.
TEST(TranslatedScreens, DeviceErrorBoxOnThePlainDisplay) {
    struct Case {
        const char* name;
        const char* program;
        std::string title;
        std::string readFault;
        std::string buttons;
    };
    const Case cases[] = {
        {"English", ELEMARIUM_HEADLESS_PATH, "  Chyba !  ", "      Chybne cteni", " Opakovat    Zrusit    Ignorovat "},
        {"Czech", ELEMARIUM_HEADLESS_CS_PATH, "  Chyba !  ", "       Chyba cteni", " Opakovat    Zrusit    Ignorovat "},
        {"German", ELEMARIUM_HEADLESS_DE_PATH, "  Fehler!  ", "        Lesefehler",
         " Erneut      Abbruch   Weiter    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run;
        run.setProgram(c.program);
        std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
        ASSERT_EQ(run.run({"--device-error", "read:11:C", "--", "-"}, "p Enter snap Esc Esc"), 0);
        EXPECT_EQ(run.charactersAt(1, 36, 7, 11), c.title);
        EXPECT_EQ(run.charactersAt(1, 28, 11, static_cast<int>(c.readFault.size())), c.readFault);
        EXPECT_EQ(run.charactersAt(1, 25, 13, 33), c.buttons);
    }
}

}  // namespace
