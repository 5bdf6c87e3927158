#include "organic/formula_screen.h"

#include "formula/catalogue.h"
#include "formula/draw_formula.h"
#include "graphics/graphics_system.h"
#include "organic/formula_table.h"
#include "organic/list_state.h"
#include "organic/substance_list.h"
#include "platform/speech.h"
#include "screen/background.h"
#include "screen/graphics_start.h"
#include "screen/key_reading.h"
#include "screen/spoken_text.h"
#include "screen/text_window.h"

namespace organic {

namespace {

constexpr screen::GraphicsStartMessages startMessages{"VGA required !", " Graphics system error: "};

// What the formula screen says.
constexpr std::string_view screenName = "Structural formula";
constexpr const char* spokenNoDrawing = "No formula is drawn";
constexpr const char* spokenReturn = "Press any key to return to the list.";

// The drawing's title as it shows, or that there is none, and the way back.
void sayFormula(const char* title, std::string_view recordText) {
    platform::nameScreen(screenName);
    if (!platform::speechWanted()) return;
    const std::string name = screen::spokenText(recordText);
    const std::string shown = title != nullptr ? screen::spokenText(title)
                              : name.empty()   ? std::string(spokenNoDrawing)
                                               : std::string(spokenNoDrawing) + " for " + name;
    platform::say(platform::Utterance::Politeness::assertive, shown + ". " + spokenReturn);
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
    // The record is read while the text screen still shows, so that a device
    // fault's box can be seen.
    ListState& list = listState();
    readRecord(list.cursorRecord);
    screen::startGraphicsOrEnd(graphics::DriverRequest::vga, startMessages);
    formula::prepareFormulaScreen();
    const char* title = drawFormulaFor(list.recordText.data());
    sayFormula(title, list.recordText.data());
    screen::waitKey();
    graphics::closeGraphics();

    screen::openBackground();
    screen::hideCursor();
    setListStatusLine();
    openListWindow();
    paintList(topRecord());
    putBar();
    sayList();
}

}  // namespace organic
