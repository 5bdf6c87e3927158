#include "ptable/table_screen.h"

#include <string>

#include "graphics/drawing_style.h"
#include "graphics/font_letters.h"
#include "language/language.h"
#include "ptable/table_drawing.h"
#include "ptable/table_frame.h"
#include "ptable/table_view.h"

namespace ptable {

// The texts differ by a space here and there between the ways in; being
// centred, each space moves a text by 4 pixels.
constexpr const char* entryHelp = " ESC quit,  Enter show info,  cursor movement keys walking the table            ";
static_assert(std::char_traits<char>::length(entryHelp) == 80);  // exactly the screen's width

const ScreenTexts entryTexts{"     Periodic table     ", entryHelp};
const ScreenTexts afterElementTexts{
    "      Periodic table    ",
    " ESC quit,  Enter display info,  cursor movement keys walking the table",
};
const ScreenTexts elementNotInFileTexts{
    "      Periodic table     ",
    " ESC quit, Enter display info,  cursor movement keys walking the table",
};
const ScreenTexts fileMissingTexts{
    "      Periodic table     ",
    " ESC quit,  Enter display info, cursor movement keys walking the table",
};

namespace {

void drawScreen(const char* title, const char* help, int cursorCell) {
    drawTitleBar(title);
    drawHelpBar(help);
    graphics::setColour(0);
    drawTable();
    graphics::setColour(0);
    highlightCell(cursorCell);
}

}  // namespace

void buildTableScreen(const ScreenTexts& texts, int cursorCell) {
    initTableGraphics();
    if (tableView().edition == TableEdition::original) {
        drawScreen(texts.title, texts.help, cursorCell);
        return;
    }
    // TRANSLATORS: the title of today's periodic table, centred at the top of
    // the screen: at most 80 characters.
    const std::string title = graphics::inFontBytes(language::tr("graphics", "Periodic table of today"));
    const std::string help = graphics::inFontBytes(
        // TRANSLATORS: the help line of today's periodic table: at most 80
        // characters, the screen's width; T and C are the keys.
        language::tr("graphics", "ESC quit, Enter show info, arrows walk, T table of 112 elements, C colouring"));
    drawScreen(title.c_str(), help.c_str(), cursorCell);
}

}  // namespace ptable
