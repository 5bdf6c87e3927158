#pragma once
// The order the list shows its records in: the file's own in English; in
// another language the dictionary order of the names as the list shows
// them (language/collation.h), a name the catalogue lacks sorted by its
// English among the others, and empty records (past the end of a short
// file) last, in file order.

namespace organic {

// Puts the order of the list into the list state. In a language other than
// English it reads every record once, in file order, from the start of the
// file just opened.
void orderList();

}  // namespace organic
