#pragma once
// What the table screen shows, as the user chose it there: which edition of
// the table (table_cells.h), and what its cells are coloured by. One
// program-wide state. The edition a run starts with is a start setting the
// host gives before the program starts (as it gives the display), which the
// fresh start of resetTableView keeps.

#include <cstdint>
#include <optional>
#include <string_view>

#include "ptable/element_property.h"
#include "ptable/table_cells.h"

namespace ptable {

struct TableView {
    TableEdition edition = TableEdition::original;
    // The property whose values colour the cells; the block colours without one.
    std::optional<ElementProperty> colouredBy;
};

const TableView& tableView();

// The edition each run of the program starts with (the original table
// unless the host asks for another).
void setStartEdition(TableEdition edition);

// The edition a host's option names: "original" or "today"; none for
// another name.
std::optional<TableEdition> editionNamed(std::string_view name);

// The other edition.
void switchEdition();
// The next colouring: the blocks, then each property in its order, then the
// blocks again.
void nextColouring();

// The start edition in block colours, as at the program's start.
void resetTableView();

}  // namespace ptable
