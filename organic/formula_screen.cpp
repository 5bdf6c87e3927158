#include "organic/formula_screen.h"

#include <string>

#include "formula/catalogue.h"
#include "formula/draw_formula.h"
#include "graphics/graphics_system.h"
#include "language/language.h"
#include "organic/formula_table.h"
#include "organic/list_state.h"
#include "organic/substance_list.h"
#include "organic/substance_names.h"
#include "screen/announce.h"
#include "screen/background.h"
#include "screen/graphics_start.h"
#include "screen/key_reading.h"
#include "screen/spoken_text.h"
#include "screen/text_window.h"

namespace organic {

namespace {

constexpr screen::GraphicsStartMessages startMessages{
    // TRANSLATORS: written on standard output when the formula screen finds no VGA adapter.
    .notVga = language::noop("VGA required !").data(),
    // TRANSLATORS: written on standard output before a graphics error's text when the formula screen cannot start.
    .errorPrefix = language::noop(" Graphics system error: ").data()};

// The drawing's title as it is said: its translation, or the English title
// as it always was where the catalogue has none.
std::string spokenTitle(const char* title) {
    const std::string english = formula::catalogueTitle(title);
    const std::string_view local = language::tr("title", english);
    return local == english ? screen::spokenText(title) : screen::spokenUtf8(local);
}

// The drawing's title as it shows, or that there is none, and the way back.
std::string formulaWords(const char* title, std::string_view recordText) {
    if (title != nullptr) return screen::phrase(screen::Phrase::formulaShown, {spokenTitle(title)});
    const std::string name = spokenName(recordText);
    if (name.empty()) return std::string(screen::phrase(screen::Phrase::noFormula));
    return screen::phrase(screen::Phrase::noFormulaFor, {name});
}

// The formula screen until a key, announced by its title.
void waitOnFormula(const char* title, std::string_view recordText) {
    const screen::ShownScreen formulaScreen({.name = screen::phrase(screen::Phrase::structuralFormula),
                                             .title = [title, recordText] { return formulaWords(title, recordText); }});
    screen::waitKey();
}

}  // namespace

const char* drawFormulaFor(std::string_view recordText) {
    const FormulaName* entry = bestMatch(recordText);
    if (entry == nullptr) return nullptr;
    const formula::FormulaDrawing* drawing = formula::drawingTitled(entry->title);
    if (drawing == nullptr) return nullptr;
    formula::drawFormula(*drawing);
    return drawing->title;
}

void showFormula() {
    screen::closeWindow();  // the list
    screen::closeWindow();  // the background
    // The record the bar's row stands for is read while the text screen
    // still shows, so that a device fault's box can be seen. Its English
    // text chooses the drawing.
    ListState& list = listState();
    readRecord(recordAt(list.cursorPlace));
    screen::startGraphicsOrEnd(graphics::DriverRequest::vga, startMessages);
    formula::prepareFormulaScreen();
    waitOnFormula(drawFormulaFor(list.recordText.data()), list.recordText.data());
    graphics::closeGraphics();

    screen::openBackground();
    screen::hideCursor();
    setListStatusLine();
    openListWindow();
    paintList(topPlace());
    putBar();
}

}  // namespace organic
