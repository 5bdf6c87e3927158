#pragma once
// F7 in the substance list: find a substance by the beginning of its name.

namespace organic {

// Asks for the beginning of a name and scans the index file from its first
// record; the record found becomes the top row of the list under the bar
// (true). Nothing found: a warning, and the list as it was; Esc: the list as
// it was.
bool searchSubstance();

}  // namespace organic
