#pragma once
// Where each cursor key leads from each cell of the periodic table.

#include <cstdint>

#include "ptable/table_cells.h"

namespace ptable {

enum class CursorMove : std::uint8_t { up, down, left, right };

// The cell of the edition that the move leads to from one of its cells (the
// nearest occupied position that way in the same column or row, wrapping
// round at its end); 0 for a number the edition has no cell for.
int cellAfter(TableEdition edition, int atomicNumber, CursorMove move);

}  // namespace ptable
