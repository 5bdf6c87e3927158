#include "app/shell.h"

#include <string>
#include <string_view>

#include "app/info_box.h"
#include "graphics/graphics_driver.h"
#include "language/language.h"
#include "organic/substance_list.h"
#include "platform/process.h"
#include "platform/text_console.h"
#include "ptable/periodic_table.h"
#include "screen/background.h"
#include "screen/critical_error_box.h"
#include "screen/display_flags.h"
#include "screen/local_text.h"
#include "screen/menu.h"
#include "screen/spoken_phrases.h"
#include "screen/text_output.h"
#include "screen/text_screens.h"
#include "screen/text_window.h"

namespace app {

namespace {

struct MainMenuEntry {
    std::uint8_t y;
    std::string_view text;  // its hotkey marked (screen/menu.h)
    std::uint8_t id;
    screen::MenuAction action;
};

// clang-format off
constexpr MainMenuEntry mainMenuEntries[] = {
    // TRANSLATORS: a main menu entry, at most 33 cells; '&' marks its hotkey, a letter no other entry marks.
    {0, language::noop("&Periodic table"),                 1, ptable::runPeriodicTable},
    // TRANSLATORS: a main menu entry, at most 33 cells; '&' marks its hotkey, a letter no other entry marks.
    {1, language::noop("&Formulae of organic substances"), 2, organic::browseSubstances},
    // TRANSLATORS: a main menu entry, at most 33 cells; '&' marks its hotkey, a letter no other entry marks.
    {2, language::noop("&Info about the program"),         3, showInfoBox},
    // TRANSLATORS: a main menu entry, at most 33 cells; '&' marks its hotkey, a letter no other entry marks.
    {3, language::noop("&Quit"),                           4, quitProgram},
};
// clang-format on

// The main menu's help line on the status line, with the arrow glyphs in
// glyph mode.
// TRANSLATORS: the main menu's help line on the plain display: at most 80 cells, the first a blank.
constexpr std::string_view plainMainHelp = language::noop(" Using cursor movement keys choose from the menu.");
// TRANSLATORS: the main menu's help line: at most 80 cells, the first a blank; {arrows}: ↓,↑ (5 cells).
constexpr std::string_view glyphMainHelp = language::noop(" Using {arrows}  choose from the menu.");

// TRANSLATORS: written on standard output when the program cannot start its graphics.
constexpr std::string_view driverFailure = language::noop("Unable to inicialize EGAVGA driver.");
// The blanks the message always ended with.
constexpr std::string_view driverFailureEnd = "          ";

void runMainMenu() {
    screen::hideCursor();
    screen::createMenu({23, 7, 58, 12},
                       {.interiorAttribute = 0x30,
                        .frameStyle = screen::windowFrameStyle(),
                        .frameAttribute = 0x30,
                        .shadow = true,
                        .shadowAttribute = 0x08},
                       screen::MenuType::vertical);
    for (const MainMenuEntry& entry : mainMenuEntries) {
        screen::addMenuItem(1, entry.y, entry.text, entry.id, false, entry.action);
    }
    screen::setMenuColours({.barWidth = 35,
                            .normal = 0x30,
                            .hotkey = 0x3E,
                            .inactive = 0x37,
                            .selected = static_cast<std::uint8_t>(screen::colourDisplay() ? 0x0F : 0x70)});
    screen::nameMenu(screen::phrase(screen::Phrase::mainMenu));
    screen::runMenu();
}

void closeRequested() { quitProgram(); }

}  // namespace

void startProgram() {
    const auto arguments = platform::arguments();
    screen::setGlyphMode(!(!arguments.empty() && arguments[0] == "-"));
    if (platform::videoMode() == platform::VideoMode::monoText) screen::setColourDisplay(false);
    if (!graphics::registerGraphicsDriver()) {
        platform::writeStandardOutput(std::string(language::tr(driverFailure)).append(driverFailureEnd));
        platform::endProgram(1);
    }
    platform::setCloseHandler(closeRequested);
    screen::hideCursor();
    runShell();
}

void runShell() {
    for (;;) {
        // The glyph set goes in (clearing the screen) after the background
        // window has kept what lay under it.
        screen::openWindow(screen::wholeScreen, {});
        screen::enterTextScreens();
        screen::paintBackground();
        screen::installCriticalErrorHandler();
        const std::string help = screen::glyphMode() ? screen::withArrows(screen::localText(glyphMainHelp))
                                                     : screen::localText(plainMainHelp);
        screen::setStatusLine(screen::fitted(help, std::size_t{platform::textColumns}).c_str());
        runMainMenu();
        screen::leaveTextScreens();
        screen::closeWindow();
    }
}

int quitProgram() { screen::exitProgram(0); }

}  // namespace app
