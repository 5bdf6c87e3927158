#pragma once
// The main-menu action "Periodic table": the graphics table screen and its
// key loop, in which the cursor cell walks the 112 cells with the cursor
// keys, Enter shows the element box and Esc returns to the menu.

namespace ptable {

// Runs the table until Esc; returns 1 in text mode with the glyph set and the
// keyboard layer as the menu had them.
int runPeriodicTable();

// The table as at the program's start: the cursor on hydrogen, the start
// edition in block colours (table_view.h), no records read.
void resetPeriodicTable();

}  // namespace ptable
