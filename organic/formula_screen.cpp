#include "organic/formula_screen.h"

#include "formula/catalogue.h"
#include "formula/draw_formula.h"
#include "graphics/graphics_system.h"
#include "organic/formula_table.h"
#include "organic/list_state.h"
#include "organic/substance_list.h"
#include "screen/desktop.h"
#include "screen/graphics_start.h"
#include "screen/key_reading.h"
#include "screen/text_window.h"

namespace organic {

namespace {

constexpr screen::GraphicsStartMessages startMessages{"VGA required !", " Graphics system error: "};

}  // namespace

void drawFormulaFor(std::string_view recordText) {
    const FormulaName* entry = bestMatch(recordText);
    if (entry == nullptr) return;
    if (const formula::FormulaDrawing* drawing = formula::drawingTitled(entry->title)) formula::drawFormula(*drawing);
}

void showFormula() {
    screen::closeWindow();  // the list
    screen::closeWindow();  // the desktop
    // The record is read while the text screen still shows, so that a device
    // fault's box can be seen.
    ListState& list = listState();
    readRecord(list.cursorRecord);
    screen::startGraphicsOrEnd(graphics::DriverRequest::vga, startMessages);
    formula::prepareFormulaScreen();
    drawFormulaFor(list.recordText.data());
    screen::waitKey();
    graphics::closeGraphics();

    screen::openDesktop();
    screen::hideCursor();
    setListStatusLine();
    openListWindow();
    paintList(topRecord());
    putBar();
}

}  // namespace organic
