#include "ptable/periodic_table.h"

#include <string>

#include "graphics/graphics_system.h"
#include "ptable/element_box.h"
#include "ptable/element_speech.h"
#include "ptable/table_drawing.h"
#include "ptable/table_screen.h"
#include "ptable/transitions.h"
#include "screen/announce.h"
#include "screen/critical_error_box.h"
#include "screen/key_reading.h"
#include "screen/text_screens.h"

namespace ptable {

namespace {

struct PeriodicTableState {
    int currentCell = 1;
};

PeriodicTableState state;

bool cursorMoveOf(screen::KeyCommand command, CursorMove& move) {
    switch (command) {
        case screen::command::up:
            move = CursorMove::up;
            return true;
        case screen::command::down:
            move = CursorMove::down;
            return true;
        case screen::command::left:
            move = CursorMove::left;
            return true;
        case screen::command::right:
            move = CursorMove::right;
            return true;
        default:
            return false;
    }
}

// The pointer on the table: a click on a cell puts the cursor there, a click
// on the cell under the cursor is Enter; the right button is Esc.
screen::Input tablePointer(const platform::PointerEvent& event) {
    if (event.action == platform::PointerAction::rightPress) return {screen::command::escape, 0};
    if (event.action != platform::PointerAction::leftPress) return {};
    const int cell = cellAtPixel(event.x, event.y);
    if (cell == 0) return {};
    if (cell == state.currentCell) return {screen::command::enter, 0};
    return {screen::command::point, cell};
}

// The cell under the cursor in words. Names not learnt yet mean that
// listening began on the table itself: they are read now, on the graphics
// screen, where the box of a device fault could not be seen.
std::string cursorCellWords() {
    if (!elementNamesLearnt()) screen::answerFaultsUnseen(learnElementNames);
    return spokenCell(state.currentCell);
}

void moveCursorTo(int cell, const screen::ShownScreen& table) {
    const int old = state.currentCell;
    state.currentCell = cell;
    drawCell(old, CellLook::normal);
    highlightCell(state.currentCell);
    table.focusMoved();
}

}  // namespace

int runPeriodicTable() {
    // A listener hears the names: read while the text screen shows, where
    // the box of a device fault on the way is seen.
    resetElementNames();
    if (screen::listening()) learnElementNames();
    screen::leaveTextScreens();
    buildTableScreen(entryTexts, state.currentCell);
    const screen::ShownScreen table({.name = screen::phrase(screen::Phrase::periodicTable), .focus = cursorCellWords});
    // Keys typed ahead (the repeats of a held cursor key) are carried out one
    // after the other: the loop never empties the queue.
    for (screen::Input input = screen::readInput(tablePointer); input.command != screen::command::escape;
         input = screen::readInput(tablePointer)) {
        const screen::KeyCommand command = input.command;
        CursorMove move = CursorMove::up;
        if (cursorMoveOf(command, move)) {
            moveCursorTo(cellAfter(state.currentCell, move), table);
        } else if (command == screen::command::point) {
            moveCursorTo(input.place, table);
        } else if (command == screen::command::enter) {
            showElementBox(state.currentCell);
            table.announce();
        }
    }
    graphics::closeGraphics();
    screen::enterTextScreens();
    state.currentCell = 1;
    return 1;
}

void resetPeriodicTable() { state = PeriodicTableState{}; }

}  // namespace ptable
