#include "ptable/table_screen.h"

#include <string>

#include "graphics/drawing_style.h"
#include "ptable/table_drawing.h"
#include "ptable/table_frame.h"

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

void buildTableScreen(const ScreenTexts& texts, int cursorCell) {
    initTableGraphics();
    drawTitleBar(texts.title);
    drawHelpBar(texts.help);
    graphics::setColour(0);
    drawTable();
    graphics::setColour(0);
    highlightCell(cursorCell);
}

}  // namespace ptable
