#pragma once
// The cells of the periodic table: where each stands (18 columns; rows 0..6
// the periods, 7 the lanthanides, 8 the actinides), the texts drawn in it and
// the block that gives its colour. Two editions: the original table of 112
// cells, with the symbols of its day (104 Ku, 105 Ha, none from 106 on), and
// today's of 118, with today's symbols and 113 to 118 ending period 7.

#include <cstdint>
#include <span>

namespace ptable {

enum class TableEdition : std::uint8_t { original, today };

// The cells of an edition, numbered 1..cellCount.
constexpr int cellCount(TableEdition edition) { return edition == TableEdition::today ? 118 : 112; }
// The highest atomic number of any edition's cells.
constexpr int highestAtomicNumber = 118;

enum class CellBlock : std::uint8_t { s, d, p, f };

struct TableCell {
    std::uint8_t atomicNumber = 0;
    std::uint8_t column = 0;  // 0..17 from the left
    std::uint8_t row = 0;     // 0..8 from the top
    // Four characters: two spaces, the symbol, a space after a one-letter
    // symbol; four spaces for the cells that have no symbol (106..112 of the
    // original table).
    const char* symbolText = "    ";
    // The atomic number; 2 and 4..9 carry a trailing space, 1 and 3 do not.
    const char* numberText = "";
    CellBlock block = CellBlock::s;
};

// All cells of an edition, in the order of their atomic numbers.
std::span<const TableCell> tableCells(TableEdition edition);
// The cell of an atomic number, or nullptr where the edition has none.
const TableCell* tableCell(TableEdition edition, int atomicNumber);

constexpr int tableColumns = 18;
constexpr int tableRows = 9;
// The atomic number at a position, 0 where the position is empty or outside
// the table.
int cellAt(TableEdition edition, int column, int row);

// The fill colour of a cell that is not under the cursor.
int blockColour(CellBlock block);
// The fill colour of the cell under the cursor: light grey.
constexpr int highlightColour = 7;

}  // namespace ptable
