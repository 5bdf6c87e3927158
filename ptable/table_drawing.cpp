#include "ptable/table_drawing.h"

#include "graphics/drawing_style.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "graphics/viewport.h"
#include "ptable/cell_colours.h"
#include "ptable/colour_ramp.h"
#include "ptable/table_cells.h"
#include "ptable/table_legend.h"
#include "ptable/table_view.h"
#include "screen/display_flags.h"

namespace ptable {

namespace {

constexpr int black = 0;
constexpr int white = 15;

// A group label's place: x = columnCells * W + xOffset, y = rowCells * H + yOffset
// in the table area, W and H the cell size; the text is centred on x. Its
// text in the original table and in today's.
struct GroupLabel {
    const char* text;
    const char* todayText;
    int columnCells;
    int xOffset;
    int rowCells;
    int yOffset;
};

// A few pixels above the topmost cell of each column: in the original table
// in the A/B numbering of the groups ("8.B" over the three columns of the
// iron, cobalt and nickel triads), in today's numbered 1 to 18.
// clang-format off
constexpr GroupLabel groupLabels[] = {
    {"1.A", "1",   0, 25, 0, 10},  // column 0
    {"2.A", "2",   1, 29, 1, 12},  // column 1
    {"3.B", "3",   2, 33, 3, 18},  // column 2
    {"4.B", "4",   3, 53, 3, 18},  // column 3
    {"5.B", "5",   4, 56, 3, 18},
    {"6.B", "6",   5, 58, 3, 18},
    {"7.B", "7",   6, 62, 3, 18},
    {"8.B", "8",   7, 64, 3, 18},
    {"8.B", "9",   8, 68, 3, 18},
    {"8.B", "10",  9, 68, 3, 18},
    {"1.B", "11", 10, 70, 3, 18},
    {"2.B", "12", 11, 72, 3, 18},  // column 11
    {"3.A", "13", 12, 74, 1, 14},  // column 12
    {"4.A", "14", 13, 74, 1, 14},
    {"5.A", "15", 14, 76, 1, 14},
    {"6.A", "16", 15, 78, 1, 14},
    {"7.A", "17", 16, 80, 1, 14},
    {"8.A", "18", 17, 82, 0, 12},  // column 17
};
// clang-format on

// Left and top edge of a cell: a one-pixel strip between neighbours, widened
// to 24 pixels between columns 2 and 3 and between rows 6 and 7 for the
// connector lines.
int cellLeft(int column, int w) { return (column <= 2 ? 11 : 34) + column * (w + 2); }
int cellTop(int row, int h) { return (row <= 6 ? 21 : 44) + row * (h + 2); }

}  // namespace

int cellWidth() {
    const graphics::Viewport view = graphics::viewport();
    return (view.right - view.left) / 20;
}

int cellHeight() {
    const graphics::Viewport view = graphics::viewport();
    return (view.bottom - view.top) / 11;
}

void drawCell(int atomicNumber, CellLook look) {
    const TableCell* cell = tableCell(tableView().edition, atomicNumber);
    if (cell == nullptr) return;
    const int w = cellWidth();
    const int h = cellHeight();
    const int x0 = cellLeft(cell->column, w);
    const int y0 = cellTop(cell->row, h);
    graphics::setFillStyle(graphics::FillPattern::solid,
                           look == CellLook::highlighted ? highlightColour : cellFill(atomicNumber));
    graphics::bar(x0, y0, x0 + w, y0 + h);
    graphics::drawText(x0 + 10, y0 + 15, cell->symbolText);
    graphics::drawText(x0 + 10, y0 + 27, cell->numberText);
}

void highlightCell(int atomicNumber) { drawCell(atomicNumber, CellLook::highlighted); }

int cellAtPixel(int x, int y) {
    const graphics::Viewport view = graphics::viewport();
    const int w = cellWidth();
    const int h = cellHeight();
    for (const TableCell& cell : tableCells(tableView().edition)) {
        const int left = view.left + cellLeft(cell.column, w);
        const int top = view.top + cellTop(cell.row, h);
        if (x >= left && x <= left + w && y >= top && y <= top + h) return cell.atomicNumber;
    }
    return 0;
}

void drawTable() {
    const TableView& view = tableView();
    colourCells(view, screen::colourDisplay());
    for (int column = 0; column < tableColumns; ++column)
        for (int row = 0; row <= 6; ++row) drawCell(cellAt(view.edition, column, row), CellLook::normal);
    for (int row = 7; row <= 8; ++row)
        for (int column = 0; column < tableColumns; ++column)
            drawCell(cellAt(view.edition, column, row), CellLook::normal);
    drawConnectors();
    drawGroupLabels();
    if (view.colouredBy) drawLegend(*view.colouredBy, colouredRange(), colourRamp(screen::colourDisplay()));
}

void drawConnectors() {
    const int w = cellWidth();
    const int h = cellHeight();
    // Half a cell below the middle of lanthanum's and actinium's rows, then
    // down two cells and the widened strip: 5.5 H + 31 and 6.5 H + 31, with
    // the fraction dropped.
    const int yLa = 11 * h / 2 + 31;
    const int yLaRow = (11 * h + 4 * h + 112) / 2;
    const int yAc = 13 * h / 2 + 31;
    const int yAcRow = (13 * h + 4 * h + 112) / 2;
    const int laRight = 3 * w + 15;  // right edge of column 2
    const int rowLeft = 3 * w + 40;  // left edge of column 3
    graphics::setColour(white);
    graphics::setLineStyle(graphics::LineStyle::solid);
    graphics::line(laRight, yLa, 3 * w + 30, yLa);
    graphics::line(3 * w + 30, yLa, 3 * w + 30, yLaRow);
    graphics::line(3 * w + 30, yLaRow, rowLeft, yLaRow);
    graphics::line(laRight, yAc, 3 * w + 25, yAc);
    graphics::line(3 * w + 25, yAc, 3 * w + 25, yAcRow);
    graphics::line(3 * w + 25, yAcRow, rowLeft, yAcRow);
    graphics::setColour(black);
}

void drawGroupLabels() {
    const int w = cellWidth();
    const int h = cellHeight();
    const bool today = tableView().edition == TableEdition::today;
    graphics::setColour(white);
    for (const GroupLabel& label : groupLabels)
        graphics::drawText(label.columnCells * w + label.xOffset, label.rowCells * h + label.yOffset,
                           today ? label.todayText : label.text);
}

}  // namespace ptable
