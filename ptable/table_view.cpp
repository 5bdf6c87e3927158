/*
 * Keeps the one table view, its edition and colouring, in a file-wide state that tableView hands
 * out read-only and the other functions change. startEdition lives outside that state, so
 * resetTableView can replace the state with its defaults and then restore the edition the host
 * set.
 */
#include "ptable/table_view.h"

namespace ptable {

namespace {

struct TableViewState {
    TableView view;
};

TableViewState state;
// Not part of the state a fresh start resets: the host's setting.
TableEdition startEdition = TableEdition::original;

}  // namespace

const TableView& tableView() { return state.view; }

void setStartEdition(TableEdition edition) {
    startEdition = edition;
    state.view.edition = edition;
}

std::optional<TableEdition> editionNamed(std::string_view name) {
    if (name == "original") return TableEdition::original;
    if (name == "today") return TableEdition::today;
    return std::nullopt;
}

void switchEdition() {
    state.view.edition = state.view.edition == TableEdition::original ? TableEdition::today : TableEdition::original;
}

void nextColouring() {
    std::optional<ElementProperty>& colouredBy = state.view.colouredBy;
    // No colouring becomes firstProperty, lastProperty becomes none again, and any other property
    // advances by one in the enum's integer order.
    if (!colouredBy) {
        colouredBy = firstProperty;
    } else if (*colouredBy == lastProperty) {
        colouredBy.reset();
    } else {
        colouredBy = static_cast<ElementProperty>(static_cast<int>(*colouredBy) + 1);
    }
}

void resetTableView() {
    state = TableViewState{};
    state.view.edition = startEdition;
}

}  // namespace ptable
