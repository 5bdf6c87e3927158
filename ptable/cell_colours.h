#pragma once
// The colour each cell is filled with under the table's view: its block's,
// or its value's on the ramp of the property the cells are coloured by, from
// the records the table has read (table_records.h). Worked out once for each
// drawing of the whole table, so that a move costs no more than in block
// colours.

#include <cstdint>
#include <string>

#include "ptable/table_view.h"

namespace ptable {

// The values of the coloured property over the edition's cells: the lowest
// and the highest, with their texts as the file gives them.
struct ValueRange {
    bool anyKnown = false;
    double lowest = 0;
    double highest = 0;
    std::string lowestText;
    std::string highestText;
};

// Works out every cell's fill for the view, on a colour or a monochrome
// display (colour_ramp.h).
void colourCells(const TableView& view, bool colourDisplay);

// The fill of a cell that is not under the cursor, as last worked out.
std::uint8_t cellFill(int atomicNumber);

// The range of the property last coloured by; none known in block colours.
const ValueRange& colouredRange();

// Every cell in its block colour, as at the program's start.
void resetCellColours();

}  // namespace ptable
