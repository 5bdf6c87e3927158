#pragma once
// What the periodic table and the element box say (screen/announce.h): an
// element under the cursor as its name, symbol, atomic number, group and
// period, and the element box line by line with its units in words. The
// names come from the element data file's records, read as the element box
// reads them, and only for a listener.

#include <string>

#include "ptable/element_data.h"

namespace ptable {

// Reads the elements' names and symbols from the element data file: the
// first line of each atomic number, as the element box finds it. A file that
// cannot be read leaves the cells to be said by symbol alone.
void learnElementNames();
// Whether learnElementNames has run since resetElementNames.
bool elementNamesLearnt();

// The cell of an atomic number in words: "Iron, Fe, 26, group 8, period 4".
std::string spokenCell(int atomicNumber);

// The element box in words, every line with its label: "Iron, Fe. Atomic
// number 26. ... Melting point 1538 degrees Celsius. ..."
std::string spokenElement(const ElementRecord& record);

// Forgets the names learnt: a fresh start.
void resetElementNames();

}  // namespace ptable
