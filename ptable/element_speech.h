#pragma once
// What the periodic table and the element box say (screen/announce.h): an
// element under the cursor as its name, symbol, atomic number, group and
// period, and the value it is coloured by; the element box line by line with
// its units in words. The names and values come from the element data
// file's records as the table has read them (table_records.h), as the
// element box reads them, and only for a listener or a coloured table.

#include <string>

#include "ptable/element_data.h"
#include "ptable/element_property.h"
#include "ptable/table_cells.h"

namespace ptable {

// The cell of an atomic number in an edition of the table, in words: "Iron,
// Fe, 26, group 8, period 4". Nothing where the edition has no such cell.
std::string spokenCell(TableEdition edition, int atomicNumber);

// An element's value of a property, as its line of the element box says it:
// "Electronegativity 1.83.", "Melting point not known."
std::string spokenProperty(int atomicNumber, ElementProperty property);

// The element box in words, every line with its label: "Iron, Fe. Atomic
// number 26. ... Melting point 1538 degrees Celsius. ..."
std::string spokenElement(const ElementRecord& record);

}  // namespace ptable
