#pragma once
// The element data file's records as the table screen knows them: the first
// line of each atomic number, read in one pass for what the table says of
// its cells and for the values its cells are coloured by. Read afresh for
// each visit to the table, and only when something needs them.

#include "ptable/element_data.h"

namespace ptable {

// Reads every record of the element data file. A file that cannot be read
// leaves none: the cells are then said by their symbols alone, and every
// value is not known.
void readTableRecords();
// Whether readTableRecords has run since resetTableRecords.
bool tableRecordsRead();

// The record of an atomic number; nullptr where the file has no line for it
// or it has not been read.
const ElementRecord* tableRecord(int atomicNumber);

// Forgets the records: a fresh start, or a new visit to the table.
void resetTableRecords();

}  // namespace ptable
