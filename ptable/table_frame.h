#pragma once
// The periodic table's graphics screen around the cells: the switch into
// graphics with its fatal failures, the text style, the title line, the white
// border around the table area and the boxed help line at the bottom.

namespace ptable {

// The facts initTableGraphics and drawTitleBar record about the screen back
// to those of the only mode, as at the program's start.
void resetScreenFacts();

// Starts 640x480 16-colour graphics. Returns only on success: without VGA it
// writes "VGA monitor required!" and ends the program, and on a graphics
// error it writes " Graphics System Error: <message>" and ends it, both with
// exit status 1.
void initTableGraphics();
// The 8x8 font, horizontal, magnification 1; a graphics error ends the
// program as above.
void setFrameTextStyle();

// Clears the screen, writes the title centred at the top, draws the border
// and makes the table area the viewport.
void drawTitleBar(const char* title);
// A white rectangle along the edges of the viewport.
void drawFrameBorder();
// The boxed help line at the bottom with the text centred in it; the table
// area becomes the viewport.
void drawHelpBar(const char* help);
// The viewport that the cells are drawn in: (1, 13)-(638, 466).
void selectTableArea();

}  // namespace ptable
