#pragma once
// The cells of the periodic table in the table area, as the table's view
// shows them (table_view.h): their size from the viewport, one cell in its
// normal or highlighted colour, and the whole table with its connector lines,
// group labels and, when coloured by a property, its legend.

namespace ptable {

// The cell size from the active viewport (the table area): 31 x 41.
int cellWidth();
int cellHeight();

enum class CellLook { normal, highlighted };

// The filled cell in its colour (cell_colours.h; light grey when
// highlighted), then its symbol and number texts in the current drawing
// colour, which the caller has set (black everywhere in the program).
// Nothing for a number the edition has no cell for.
void drawCell(int atomicNumber, CellLook look);
void highlightCell(int atomicNumber);
// The atomic number of the cell drawn at a screen pixel, 0 where no cell is
// (the strips between cells, around the table, the bars).
int cellAtPixel(int x, int y);

// The colours worked out and all cells of the edition in them (the periods
// column by column, then the lanthanides and the actinides), then the
// connectors, the group labels and the legend of a coloured table. Leaves
// the drawing colour white.
void drawTable();
// The six white lines from lanthanum and actinium to their rows; the drawing
// colour is black afterwards.
void drawConnectors();
// The 18 group labels in white over the columns, in the edition's numbering.
void drawGroupLabels();

}  // namespace ptable
