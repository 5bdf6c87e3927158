#include "organic/substance_list.h"

#include <string>
#include <string_view>

#include "language/language.h"
#include "organic/formula_screen.h"
#include "organic/list_order.h"
#include "organic/list_state.h"
#include "organic/substance_messages.h"
#include "organic/substance_names.h"
#include "organic/substance_search.h"
#include "platform/text_console.h"
#include "screen/announce.h"
#include "screen/display_flags.h"
#include "screen/key_reading.h"
#include "screen/local_text.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace organic {

namespace {

constexpr std::uint8_t nameAttribute = 0x1F;
constexpr int nameColumn = 4;  // window column of a name
constexpr int barColumn = 2;   // the bar covers window columns 2 to 55
constexpr int barWidth = 54;
constexpr int insideRight = 57;         // the inside spans window columns 0 to 57
constexpr std::size_t titleWidth = 60;  // the whole top frame line, corners included
constexpr std::size_t statusWidth = platform::textColumns;

// TRANSLATORS: the substance list's title, centred on the window's top frame
// line of 60 cells.
constexpr std::string_view listTitle = language::noop("Choose a substance");
constexpr std::string_view plainStatus =
    // TRANSLATORS: the substance list's status line on the plain display: 80
    // cells at most. It must hold the translations of "ENTER - Display" and
    // "F7 - Search" word for word: a click on them is the key.
    language::noop("Arrows, PgUp, PdDn - Browse         ENTER - Display formula          F7 - Search");
constexpr std::string_view glyphStatus =
    // TRANSLATORS: the substance list's status line with the program's
    // glyphs: 80 cells at most, where {arrows} takes 5 (the down and up
    // arrows, a comma between them). It must hold the translations of
    // "ENTER - Display" and "F7 - Search" word for word: a click on them is
    // the key.
    language::noop(" {arrows}, PgUp, PgDn - Browse                ENTER - Display    F7 - Search");
static_assert(plainStatus.size() == statusWidth);

// The status line in the language in use, 80 cells.
std::string statusLine() {
    const std::string text =
        screen::glyphMode() ? screen::withArrows(screen::localText(glyphStatus)) : screen::localText(plainStatus);
    return screen::fitted(text, statusWidth);
}

// A text in the middle of a field of `width` cells, padded with blanks.
std::string centred(const std::string& text, std::size_t width) {
    const std::size_t before = text.size() < width ? (width - text.size()) / 2 : 0;
    return screen::fitted(std::string(before, ' ') + text, width);
}

std::uint8_t barAttribute() { return screen::colourDisplay() ? 0x0F : 0x70; }

void showPlace(std::uint32_t place, int row) {
    readRecord(recordAt(place));
    showListRow(row);
}

// Moves the contents of list rows (characters and attributes, the full inside
// width, and the record texts they show) one row up or down.
void scrollRows(int firstRow, int lastRow, int direction) {
    const screen::Region inside = screen::outputRegion();
    const int width = insideRight + 1;
    auto copyRow = [&](int from, int to) {
        for (int column = 0; column < width; ++column) {
            const platform::Cell cell = platform::readCell({inside.left - 1 + column, inside.top - 1 + from});
            platform::writeCell({inside.left - 1 + column, inside.top - 1 + to}, cell);
        }
        listState().rowTexts[static_cast<std::size_t>(to - 1)] =
            listState().rowTexts[static_cast<std::size_t>(from - 1)];
    };
    if (direction > 0) {
        for (int row = lastRow; row >= firstRow; --row) copyRow(row, row + 1);
    } else {
        for (int row = firstRow; row <= lastRow; ++row) copyRow(row, row - 1);
    }
}

void keyUp(ListState& list) {
    if (list.cursorPlace == 0) return;
    removeBar();
    if (list.cursorRow == 1) {
        scrollRows(1, listRows - 1, +1);
        list.cursorPlace -= 1;
        showPlace(list.cursorPlace, 1);
    } else {
        list.cursorRow -= 1;
        list.cursorPlace -= 1;
    }
    putBar();
}

void keyDown(ListState& list) {
    if (list.cursorPlace == lastPlace) return;
    removeBar();
    if (list.cursorRow == listRows) {
        scrollRows(2, listRows, -1);
        list.cursorPlace += 1;
        showPlace(list.cursorPlace, listRows);
    } else {
        list.cursorRow += 1;
        list.cursorPlace += 1;
    }
    putBar();
}

// PgUp in two strokes: to the top row first, then a window further up.
void keyPageUp(ListState& list) {
    if (list.cursorPlace == 0) return;
    removeBar();
    if (list.cursorRow == 1 && list.cursorPlace >= 18) {
        paintList(list.cursorPlace - 15);
        list.cursorRow = listRows;
    } else if (list.cursorRow == 1) {
        paintList(0);
        list.cursorPlace = 0;
        list.cursorRow = 1;
    } else {
        list.cursorPlace -= static_cast<std::uint32_t>(list.cursorRow - 1);
        list.cursorRow = 1;
    }
    putBar();
}

// PgDn in two strokes: to the bottom row first, then a window further down.
void keyPageDown(ListState& list) {
    if (list.cursorPlace == lastPlace) return;
    removeBar();
    if (lastPlace - list.cursorPlace < 15) {
        paintList(lastPlace - listRows + 1);
        list.cursorPlace = lastPlace;
        list.cursorRow = listRows;
    } else if (list.cursorRow == listRows) {
        paintList(list.cursorPlace);
        list.cursorRow = 1;
    } else {
        list.cursorPlace += static_cast<std::uint32_t>(listRows - list.cursorRow);
        list.cursorRow = listRows;
    }
    putBar();
}

// The bar to a list row, as that many Up or Down keys take it: a row beyond
// the window scrolls it, and the bar stops at the first and last place.
void barToRow(ListState& list, int row) {
    for (int moves = row - list.cursorRow; moves > 0; --moves) keyDown(list);
    for (int moves = list.cursorRow - row; moves > 0; --moves) keyUp(list);
}

bool movesBar(screen::KeyCommand key) {
    return key == screen::command::up || key == screen::command::down || key == screen::command::pageUp ||
           key == screen::command::pageDown || key == screen::command::point;
}

// The texts of the status line that stand for a key.
struct StatusKey {
    std::string_view text;
    screen::KeyCommand command;
};
constexpr StatusKey statusKeys[] = {
    // TRANSLATORS: the words of the substance list's status lines that stand
    // for Enter, exactly as both status lines write them.
    {language::noop("ENTER - Display"), screen::command::enter},
    // TRANSLATORS: the words of the substance list's status lines that stand
    // for F7, exactly as both status lines write them.
    {language::noop("F7 - Search"), screen::command::f7},
};
constexpr int wheelRows = 3;

screen::Input statusLineClick(int column) {
    const std::string status = statusLine();
    for (const StatusKey& key : statusKeys) {
        const std::string text = screen::localText(key.text);
        const std::size_t at = status.find(text);
        const auto from = static_cast<int>(at);
        if (at != std::string::npos && column >= from && column < from + static_cast<int>(text.size()))
            return {key.command, 0};
    }
    return {};
}

// The pointer on the list: a click on a row moves the bar there, a double
// click on the bar's row is Enter, the wheel moves the bar three rows, the
// right button is Esc; the status line's key texts are their keys.
screen::Input listPointer(const platform::PointerEvent& event) {
    const ListState& list = listState();
    switch (event.action) {
        case platform::PointerAction::rightPress:
            return {screen::command::escape, 0};
        case platform::PointerAction::wheelUp:
            return {screen::command::point, list.cursorRow - wheelRows};
        case platform::PointerAction::wheelDown:
            return {screen::command::point, list.cursorRow + wheelRows};
        case platform::PointerAction::leftPress:
            break;
    }
    if (event.y == platform::textRows - 1) return event.doubleClick ? screen::Input{} : statusLineClick(event.x);
    const std::optional<screen::RegionPoint> at = screen::pointInRegion(event.x, event.y);
    if (!at || at->row < 1 || at->row > listRows) return {};
    if (event.doubleClick && at->row == list.cursorRow) return {screen::command::enter, 0};
    return {screen::command::point, at->row};
}

}  // namespace

void blankListRow(int row) {
    // A record's tabs and backspaces can put its letters beside the name's
    // place: the whole row's characters go, its colours (bar, margins) stay.
    const screen::Region inside = screen::outputRegion();
    for (int column = 0; column <= insideRight; ++column) {
        const platform::CellPosition at{inside.left - 1 + column, inside.top - 1 + row};
        platform::Cell cell = platform::readCell(at);
        cell.character = ' ';
        platform::writeCell(at, cell);
    }
    for (int column = nameColumn; column <= nameColumn + nameWidth; ++column) {
        screen::putCell(column, row, nameAttribute, ' ');
    }
    listState().rowTexts[static_cast<std::size_t>(row - 1)][0] = '\0';
}

void showListRow(int row) {
    blankListRow(row);
    ListState& list = listState();
    screen::writeAt(nameColumn, row, nameAttribute, shownName(list.recordText.data()).c_str());
    list.rowTexts[static_cast<std::size_t>(row - 1)] = list.recordText;
}

screen::WindowLook listLook() {
    const bool colour = screen::colourDisplay();
    return {.interiorAttribute = 0x10,
            .frameStyle = screen::windowFrameStyle(),
            .frameAttribute = static_cast<std::uint8_t>(colour ? 0x1F : 0x10),
            .shadow = true,
            .shadowAttribute = static_cast<std::uint8_t>(colour ? 0x08 : 0x00)};
}

void openListWindow() {
    screen::openWindow({5, 4, 64, 22}, listLook());
    screen::writeTitle(1, 0, 0x2F, centred(screen::localText(listTitle), titleWidth).c_str());
}

void setListStatusLine() { screen::setStatusLine(statusLine().c_str()); }

void putBar() { screen::paintRowAttribute(barColumn, listState().cursorRow, barWidth, barAttribute()); }

void removeBar() { screen::paintRowAttribute(barColumn, listState().cursorRow, barWidth, nameAttribute); }

void paintList(std::uint32_t top) {
    for (int row = 1; row <= listRows; ++row) {
        const std::uint32_t place = top + static_cast<std::uint32_t>(row - 1);
        if (place <= lastPlace) {
            showPlace(place, row);
        } else {
            blankListRow(row);
        }
    }
}

namespace {

// The name under the bar in words, from the record its row shows, with its
// place in the list ("caffeine, 60 of 179").
std::string barRecordWords() {
    const ListState& list = listState();
    return screen::placeInList(spokenName(list.rowTexts[static_cast<std::size_t>(list.cursorRow - 1)].data()),
                               list.cursorPlace + 1, substanceCount);
}

}  // namespace

int browseSubstances() {
    ListState& list = listState();
    list.file = platform::openTextFile(substanceIndexFileName);
    list.nextRecord = 0;
    if (!list.file.isOpen()) {
        showSubstanceIndexMissing();
        return 1;
    }
    orderList();
    screen::hideCursor();
    setListStatusLine();
    openListWindow();
    for (int row = 1; row <= listRows; ++row) {
        readRecordAtPlace(static_cast<std::uint32_t>(row - 1));
        showListRow(row);
    }
    list.cursorPlace = 0;
    list.cursorRow = 1;
    putBar();
    const screen::ShownScreen shown(
        {.name = screen::phrase(screen::Phrase::organicSubstances), .focus = barRecordWords});

    for (;;) {
        setListStatusLine();
        const screen::Input input = screen::readInput(listPointer);
        const screen::KeyCommand key = input.command;
        if (key == screen::command::up) {
            keyUp(list);
        } else if (key == screen::command::down) {
            keyDown(list);
        } else if (key == screen::command::pageUp) {
            keyPageUp(list);
        } else if (key == screen::command::pageDown) {
            keyPageDown(list);
        } else if (key == screen::command::point) {
            barToRow(list, input.place);
        } else if (key == screen::command::enter) {
            showFormula();
            shown.announce();
        } else if (key == screen::command::f7) {
            if (searchSubstance()) {
                screen::say(screen::Politeness::assertive,
                            [] { return screen::phrase(screen::Phrase::found, {barRecordWords()}); });
            } else {
                shown.focusMoved();
            }
        } else if (key == screen::command::escape) {
            break;
        }
        if (movesBar(key)) shown.focusMoved();
    }
    platform::closeFile(list.file);
    screen::closeWindow();
    screen::closeWindow();
    return 1;
}

}  // namespace organic
