#include "ptable/periodic_table.h"

#include "graphics/graphics_system.h"
#include "ptable/element_box.h"
#include "ptable/table_drawing.h"
#include "ptable/table_screen.h"
#include "ptable/transitions.h"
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
        case screen::command::up: move = CursorMove::up; return true;
        case screen::command::down: move = CursorMove::down; return true;
        case screen::command::left: move = CursorMove::left; return true;
        case screen::command::right: move = CursorMove::right; return true;
        default: return false;
    }
}

}  // namespace

int runPeriodicTable() {
    screen::leaveTextScreens();
    buildTableScreen(entryTexts, state.currentCell);
    // Keys typed ahead (the repeats of a held cursor key) are carried out one
    // after the other: the loop never empties the queue.
    for (screen::KeyCommand command = screen::readCommand(); command != screen::command::escape;
         command = screen::readCommand()) {
        CursorMove move = CursorMove::up;
        if (cursorMoveOf(command, move)) {
            const int old = state.currentCell;
            state.currentCell = cellAfter(old, move);
            drawCell(old, CellLook::normal);
            highlightCell(state.currentCell);
        } else if (command == screen::command::enter) {
            showElementBox(state.currentCell);
        }
    }
    graphics::closeGraphics();
    screen::enterTextScreens();
    state.currentCell = 1;
    return 1;
}

int currentCell() { return state.currentCell; }

void resetPeriodicTable() { state = PeriodicTableState{}; }

}  // namespace ptable
