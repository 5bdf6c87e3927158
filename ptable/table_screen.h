#pragma once
// The whole graphics table screen, built in its one order: graphics started,
// title, help line, the table, the cursor cell highlighted. Each way into the
// original table has its own pair of texts; today's table has one pair,
// which names the keys that switch the table and its colouring, in the
// language in use.

#include <string_view>

namespace ptable {

// A way in's title and help line, in the language in use (UTF-8).
struct ScreenTexts {
    std::string_view (*title)();
    std::string_view (*help)();
};

// First entry from the main menu.
extern const ScreenTexts entryTexts;
// Back from the element box that showed an element.
extern const ScreenTexts afterElementTexts;
// Back after the element was not found in the data file.
extern const ScreenTexts elementNotInFileTexts;
// Back after the data file could not be opened.
extern const ScreenTexts fileMissingTexts;

// Starts graphics (ending the program without VGA) and draws the screen with
// the cell `cursorCell` highlighted; the drawing colour is black afterwards.
void buildTableScreen(const ScreenTexts& texts, int cursorCell);

}  // namespace ptable
