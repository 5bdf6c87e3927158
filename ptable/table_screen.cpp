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
const ScreenTexts entryTexts{
    // TRANSLATORS: the title of the periodic table, centred at the top of the
    // screen: at most 80 characters; the four ways into the table differ by a
    // blank around it, which the translation keeps.
    [] { return language::tr("graphics", "     Periodic table     "); },
    [] {
        return language::tr("graphics",
                            // TRANSLATORS: the help line of the periodic table:
                            // exactly 80 characters, the screen's width.
                            " ESC quit,  Enter show info,  cursor movement keys walking the table            ");
    },
};
const ScreenTexts afterElementTexts{
    // TRANSLATORS: the title of the periodic table, back from the element box:
    // at most 80 characters.
    [] { return language::tr("graphics", "      Periodic table    "); },
    // TRANSLATORS: the help line of the periodic table, back from the element
    // box: at most 80 characters; the ways into the table differ by a blank,
    // which the translation keeps.
    [] { return language::tr("graphics", " ESC quit,  Enter display info,  cursor movement keys walking the table"); },
};
const ScreenTexts elementNotInFileTexts{
    // TRANSLATORS: the title of the periodic table, back from an element the
    // data file lacks or could not open: at most 80 characters.
    [] { return language::tr("graphics", "      Periodic table     "); },
    // TRANSLATORS: the help line of the periodic table, back from an element
    // the data file lacks: at most 80 characters.
    [] { return language::tr("graphics", " ESC quit, Enter display info,  cursor movement keys walking the table"); },
};
const ScreenTexts fileMissingTexts{
    [] { return language::tr("graphics", "      Periodic table     "); },
    // TRANSLATORS: the help line of the periodic table, back from a data file
    // that could not be opened: at most 80 characters.
    [] { return language::tr("graphics", " ESC quit,  Enter display info, cursor movement keys walking the table"); },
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
    const bool today = tableView().edition == TableEdition::today;
    // TRANSLATORS: the title of today's periodic table, centred at the top of
    // the screen: at most 80 characters.
    const std::string title =
        graphics::inFontBytes(today ? language::tr("graphics", "Periodic table of today") : texts.title());
    const std::string help = graphics::inFontBytes(
        // TRANSLATORS: the help line of today's periodic table, centred on the
        // screen: at most 79 characters (an 80th would lose its edge); T and
        // C are the keys.
        today ? language::tr("graphics", "ESC quit, Enter show info, arrows walk, T table of 112 elements, C colouring")
              : texts.help());
    drawScreen(title.c_str(), help.c_str(), cursorCell);
}

}  // namespace ptable
