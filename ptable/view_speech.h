#pragma once
// What the table screen says of what it shows (screen/announce.h): its
// edition, its colouring with the range of values it spans, and the keys
// that switch them.

#include <string>

#include "ptable/cell_colours.h"
#include "ptable/table_view.h"

namespace ptable {

// "Periodic table" for the original table, "Today's table, 118 elements".
std::string spokenEdition(TableEdition edition);

// "Coloured by blocks", or the property with the lowest and highest value
// of the range: "Coloured by electronegativity, from 0.7 to 3.98" (a mass
// number said without its brackets).
std::string spokenColouring(const TableView& view, const ValueRange& range);

// The edition and the colouring when it is not the blocks': "Today's table,
// 118 elements. Coloured by density in kilograms per cubic metre, from
// 0.0899 to 22590".
std::string spokenView(const TableView& view, const ValueRange& range);

// The view and the keys, as the table appears: "Periodic table. T switches
// the table, C the colouring".
std::string spokenTableTitle(const TableView& view, const ValueRange& range);

}  // namespace ptable
