#pragma once
// The list of organic substances: the names of the index file in a 16-row
// window with a cursor bar, scrolled, paged and searched with the keyboard,
// in the language in use and in its order (organic/list_order.h).

#include <cstdint>

#include "screen/text_window.h"

namespace organic {

// The main-menu action "Formulae of organic substances": runs the list until
// Esc. Returns 1.
int browseSubstances();

// Shows places t .. t + 15 on list rows 1 to 16; rows past the last place
// are blank.
void paintList(std::uint32_t top);

// Writes the name of the record text on a list row, as the list shows it
// (organic/substance_names.h). The name's place is blanked first, so that a
// short or missing record never leaves another name's letters behind.
void showListRow(int row);
// Spaces over the name's place on a list row.
void blankListRow(int row);

// The list window with its title, and the status line, as the list shows them.
void openListWindow();
// The look of the list window and of the search dialog over it: white on
// blue with a black shadow on a colour display, blue without one on the
// monochrome display.
screen::WindowLook listLook();
void setListStatusLine();
// Puts the bar on cursorRow, or takes it away.
void putBar();
void removeBar();

}  // namespace organic
