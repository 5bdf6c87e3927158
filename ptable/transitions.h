#pragma once
// Where each cursor key leads from each cell of the periodic table.

#include <cstdint>

namespace ptable {

enum class CursorMove : std::uint8_t { up, down, left, right };

// The cell that the move leads to from a cell 1..112 (the nearest occupied
// position that way in the same column or row, wrapping round at its end);
// 0 for a number outside 1..112.
int cellAfter(int atomicNumber, CursorMove move);

}  // namespace ptable
