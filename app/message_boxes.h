#pragma once
// The program's short messages: modal boxes over whatever is on the screen,
// closed by a key, and the "Searching..." box that stays open while the
// substance search runs.

namespace app {

enum class DataFile { elementData, substanceIndex };

// The press-any-key prompt on the status line.
void showPressAnyKey();
// The information box of the main menu. Returns 1.
int showInfoBox();
void showSubstanceNotFound();
void showMissingFileWarning(DataFile file);
// 1 opens the box, 0 closes it, any other value does nothing; returns the argument.
int showSearchingBox(int on);

}  // namespace app
