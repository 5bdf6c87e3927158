#include "ptable/periodic_table.h"

#include <algorithm>
#include <string>

#include "graphics/graphics_system.h"
#include "ptable/cell_colours.h"
#include "ptable/element_box.h"
#include "ptable/element_speech.h"
#include "ptable/table_drawing.h"
#include "ptable/table_records.h"
#include "ptable/table_screen.h"
#include "ptable/table_view.h"
#include "ptable/transitions.h"
#include "ptable/view_speech.h"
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

// The keys that switch the table's edition and go through its colourings,
// in either case.
bool isEditionKey(screen::KeyCommand command) { return command == 't' || command == 'T'; }
bool isColouringKey(screen::KeyCommand command) { return command == 'c' || command == 'C'; }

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

// The records the table says and colours its cells from. Not read yet, on
// the graphics screen (listening began on the table, or the colouring was
// switched on there), they are read now, a device fault answered without
// the box that could not be seen.
void readRecordsUnseen() {
    if (!tableRecordsRead()) screen::answerFaultsUnseen(readTableRecords);
}

// The cell under the cursor in words, with its value of the property the
// cells are coloured by.
std::string cursorCellWords() {
    readRecordsUnseen();
    const TableView& view = tableView();
    std::string words = spokenCell(view.edition, state.currentCell);
    if (view.colouredBy)
        words = screen::phrase(screen::Phrase::screenWithFocus,
                               {words, spokenProperty(state.currentCell, *view.colouredBy)});
    return words;
}

std::string tableTitleWords() {
    readRecordsUnseen();
    return spokenTableTitle(tableView(), colouredRange());
}

// After a switch of the edition or the colouring: the screen built again as
// the view now shows it, graphics started afresh as for every whole screen
// (the help line of the original table's entry), and what changed said with
// the cell under the cursor.
void redrawAndSay(const screen::Words& changed) {
    buildTableScreen(entryTexts, state.currentCell);
    screen::say(screen::Politeness::assertive, [&changed] {
        return screen::phrase(screen::Phrase::screenWithFocus, {changed(), cursorCellWords()});
    });
}

void switchTheEdition() {
    switchEdition();
    // Off a cell that only today's table has, onto the last of the original's period 7.
    state.currentCell = std::min(state.currentCell, cellCount(tableView().edition));
    redrawAndSay([] { return spokenView(tableView(), colouredRange()); });
}

void switchTheColouring() {
    nextColouring();
    if (tableView().colouredBy) readRecordsUnseen();
    redrawAndSay([] { return spokenColouring(tableView(), colouredRange()); });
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
    // A listener hears the names, a coloured table shows the values: read
    // while the text screen shows, where the box of a device fault on the
    // way is seen.
    resetTableRecords();
    if (screen::listening() || tableView().colouredBy) readTableRecords();
    screen::leaveTextScreens();
    buildTableScreen(entryTexts, state.currentCell);
    const screen::ShownScreen table(
        {.name = screen::phrase(screen::Phrase::periodicTable), .title = tableTitleWords, .focus = cursorCellWords});
    // Keys typed ahead (the repeats of a held cursor key) are carried out one
    // after the other: the loop never empties the queue.
    for (screen::Input input = screen::readInput(tablePointer); input.command != screen::command::escape;
         input = screen::readInput(tablePointer)) {
        const screen::KeyCommand command = input.command;
        CursorMove move = CursorMove::up;
        if (cursorMoveOf(command, move)) {
            moveCursorTo(cellAfter(tableView().edition, state.currentCell, move), table);
        } else if (command == screen::command::point) {
            moveCursorTo(input.place, table);
        } else if (command == screen::command::enter) {
            showElementBox(state.currentCell);
            table.announce();
        } else if (isEditionKey(command)) {
            switchTheEdition();
        } else if (isColouringKey(command)) {
            switchTheColouring();
        }
    }
    graphics::closeGraphics();
    screen::enterTextScreens();
    state.currentCell = 1;
    return 1;
}

void resetPeriodicTable() {
    state = PeriodicTableState{};
    resetTableView();
    resetCellColours();
    resetTableRecords();
}

}  // namespace ptable
