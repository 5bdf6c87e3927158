#pragma once
// The element box: Enter on a cell leaves graphics, looks the element up in
// the data file, shows its texts in a framed text-mode box until a key, and
// builds the graphics table screen again with the cursor on the same cell.

#include "ptable/element_data.h"

namespace ptable {

// Shows the box for an atomic number (or the missing-file warning; when the
// file has no line for it, nothing in the original table and a warning that
// says so in today's) and rebuilds the table screen with that cell
// highlighted. Returns 1.
int showElementBox(int atomicNumber);

// The warning for a data file that cannot be opened.
void showElementDataMissing();

// The program-wide record that the last lookup filled.
const ElementRecord& elementRecord();
// Empties the record, as at the program's start.
void resetElementRecord();

}  // namespace ptable
