#pragma once
// The substance browser's messages: the warnings for a missing index file
// and a name not found, and the "Searching..." box that stays open while the
// search reads the file.

namespace organic {

void showSubstanceIndexMissing();
void showSubstanceNotFound();

void openSearchingBox();
void closeSearchingBox();

}  // namespace organic
