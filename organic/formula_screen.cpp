#include "organic/formula_screen.h"

#include <array>
#include <cstdio>

#include "app/program_exit.h"
#include "formula/catalogue.h"
#include "formula/draw_formula.h"
#include "graphics/graphics_system.h"
#include "organic/formula_table.h"
#include "organic/list_state.h"
#include "organic/substance_list.h"
#include "platform/process.h"
#include "screen/key_reading.h"
#include "screen/text_window.h"

namespace organic {

namespace {

// Starts the VGA's 640x480 mode; without it the program cannot go on.
void startFormulaGraphics() {
    const graphics::StartResult started = graphics::startGraphics(graphics::DriverRequest::vga);
    if (started.driver != graphics::Driver::vga) {
        graphics::closeGraphics();
        platform::writeStandardOutput("VGA required !");
        app::exitProgram(1);
    }
    const graphics::GraphicsError error = graphics::graphicsError();
    if (error != graphics::GraphicsError::none) {
        std::array<char, 128> message{};
        std::snprintf(message.data(), message.size(), " Graphics system error: %s\n", graphics::errorMessage(error));
        platform::writeStandardOutput(message.data());
        app::exitProgram(1);
    }
}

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
    startFormulaGraphics();
    formula::prepareFormulaScreen();
    drawFormulaFor(list.recordText.data());
    screen::waitKey();
    graphics::closeGraphics();

    screen::openWindow(1, 1, 80, 25, 0x00, 0, 0x00, false, 0x00);
    screen::fillWindow(0xB0, 0x07);
    screen::hideCursor();
    setListStatusLine();
    openListWindow();
    paintList(topRecord());
    putBar();
}

}  // namespace organic
