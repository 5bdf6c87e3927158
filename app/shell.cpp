#include "app/shell.h"

#include "app/info_box.h"
#include "graphics/graphics_driver.h"
#include "organic/substance_list.h"
#include "platform/process.h"
#include "platform/text_console.h"
#include "ptable/periodic_table.h"
#include "screen/background.h"
#include "screen/critical_error_box.h"
#include "screen/display_flags.h"
#include "screen/menu.h"
#include "screen/spoken_phrases.h"
#include "screen/text_output.h"
#include "screen/text_screens.h"
#include "screen/text_window.h"

namespace app {

namespace {

struct MainMenuEntry {
    std::uint8_t y;
    const char* text;
    std::uint8_t hotkey;
    std::uint8_t id;
    screen::MenuAction action;
};

// clang-format off
constexpr MainMenuEntry mainMenuEntries[] = {
    {0, "Periodic table        ",         'P', 1, ptable::runPeriodicTable},
    {1, "Formulae of organic substances", 'F', 2, organic::browseSubstances},
    {2, "Info about the program  ",       'I', 3, showInfoBox},
    {3, "Quit             ",              'Q', 4, quitProgram},
};
// clang-format on

// The main menu's help line, with the arrow glyphs in glyph mode.
constexpr const char* plainMainHelp =
    " Using cursor movement keys choose from the menu.                               ";
constexpr const char* glyphMainHelp =
    " Using \xC9\xFA,\xCA\xFB  choose from the menu."
    "                                             ";
static_assert(std::char_traits<char>::length(plainMainHelp) == 80);
static_assert(std::char_traits<char>::length(glyphMainHelp) == 80);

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
        screen::addMenuItem(1, entry.y, entry.text, entry.hotkey, entry.id, false, entry.action);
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
        platform::writeStandardOutput("Unable to inicialize EGAVGA driver.          ");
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
        screen::setStatusLine(screen::glyphMode() ? glyphMainHelp : plainMainHelp);
        runMainMenu();
        screen::leaveTextScreens();
        screen::closeWindow();
    }
}

int quitProgram() { screen::exitProgram(0); }

}  // namespace app
