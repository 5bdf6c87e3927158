/*
 * Holds the cells of both editions of the table and finds them two ways: tableCell indexes a cell
 * list by atomic number minus one, and cellAt reads a grid built at compile time from the same
 * cells by column and row. Today's cells are the original's first 103 with the cells from 104 on
 * laid over them, so the editions differ only from 104 on. blockColour maps each block to a colour
 * number.
 */
#include "ptable/table_cells.h"

#include <iterator>

namespace ptable {

namespace {

// Both counts come from cellCount, so the lists below are sized by it; originalCells gives one
// cell per number from 1 on, in order, which tableCell's indexing depends on.
constexpr int originalCount = cellCount(TableEdition::original);
constexpr int todayCount = cellCount(TableEdition::today);

// The long form of the table as the program draws it: lanthanum and actinium
// in column 2 under scandium and yttrium, the f-block rows beginning in
// column 3. Symbols as the original table names them (104 Ku, 105 Ha; no
// symbol from 106 on).
// clang-format off
constexpr TableCell originalCells[originalCount] = {
    // number, column, row, symbol text, number text, block
    {  1,  0, 0, "  H ", "1",   CellBlock::s},
    {  2, 17, 0, "  He", "2 ",  CellBlock::s},
    {  3,  0, 1, "  Li", "3",   CellBlock::s},
    {  4,  1, 1, "  Be", "4 ",  CellBlock::s},
    {  5, 12, 1, "  B ", "5 ",  CellBlock::p},
    {  6, 13, 1, "  C ", "6 ",  CellBlock::p},
    {  7, 14, 1, "  N ", "7 ",  CellBlock::p},
    {  8, 15, 1, "  O ", "8 ",  CellBlock::p},
    {  9, 16, 1, "  F ", "9 ",  CellBlock::p},
    { 10, 17, 1, "  Ne", "10",  CellBlock::p},
    { 11,  0, 2, "  Na", "11",  CellBlock::s},
    { 12,  1, 2, "  Mg", "12",  CellBlock::s},
    { 13, 12, 2, "  Al", "13",  CellBlock::p},
    { 14, 13, 2, "  Si", "14",  CellBlock::p},
    { 15, 14, 2, "  P ", "15",  CellBlock::p},
    { 16, 15, 2, "  S ", "16",  CellBlock::p},
    { 17, 16, 2, "  Cl", "17",  CellBlock::p},
    { 18, 17, 2, "  Ar", "18",  CellBlock::p},
    { 19,  0, 3, "  K ", "19",  CellBlock::s},
    { 20,  1, 3, "  Ca", "20",  CellBlock::s},
    { 21,  2, 3, "  Sc", "21",  CellBlock::d},
    { 22,  3, 3, "  Ti", "22",  CellBlock::d},
    { 23,  4, 3, "  V ", "23",  CellBlock::d},
    { 24,  5, 3, "  Cr", "24",  CellBlock::d},
    { 25,  6, 3, "  Mn", "25",  CellBlock::d},
    { 26,  7, 3, "  Fe", "26",  CellBlock::d},
    { 27,  8, 3, "  Co", "27",  CellBlock::d},
    { 28,  9, 3, "  Ni", "28",  CellBlock::d},
    { 29, 10, 3, "  Cu", "29",  CellBlock::d},
    { 30, 11, 3, "  Zn", "30",  CellBlock::d},
    { 31, 12, 3, "  Ga", "31",  CellBlock::p},
    { 32, 13, 3, "  Ge", "32",  CellBlock::p},
    { 33, 14, 3, "  As", "33",  CellBlock::p},
    { 34, 15, 3, "  Se", "34",  CellBlock::p},
    { 35, 16, 3, "  Br", "35",  CellBlock::p},
    { 36, 17, 3, "  Kr", "36",  CellBlock::p},
    { 37,  0, 4, "  Rb", "37",  CellBlock::s},
    { 38,  1, 4, "  Sr", "38",  CellBlock::s},
    { 39,  2, 4, "  Y ", "39",  CellBlock::d},
    { 40,  3, 4, "  Zr", "40",  CellBlock::d},
    { 41,  4, 4, "  Nb", "41",  CellBlock::d},
    { 42,  5, 4, "  Mo", "42",  CellBlock::d},
    { 43,  6, 4, "  Tc", "43",  CellBlock::d},
    { 44,  7, 4, "  Ru", "44",  CellBlock::d},
    { 45,  8, 4, "  Rh", "45",  CellBlock::d},
    { 46,  9, 4, "  Pd", "46",  CellBlock::d},
    { 47, 10, 4, "  Ag", "47",  CellBlock::d},
    { 48, 11, 4, "  Cd", "48",  CellBlock::d},
    { 49, 12, 4, "  In", "49",  CellBlock::p},
    { 50, 13, 4, "  Sn", "50",  CellBlock::p},
    { 51, 14, 4, "  Sb", "51",  CellBlock::p},
    { 52, 15, 4, "  Te", "52",  CellBlock::p},
    { 53, 16, 4, "  I ", "53",  CellBlock::p},
    { 54, 17, 4, "  Xe", "54",  CellBlock::p},
    { 55,  0, 5, "  Cs", "55",  CellBlock::s},
    { 56,  1, 5, "  Ba", "56",  CellBlock::s},
    { 57,  2, 5, "  La", "57",  CellBlock::d},
    { 58,  3, 7, "  Ce", "58",  CellBlock::f},
    { 59,  4, 7, "  Pr", "59",  CellBlock::f},
    { 60,  5, 7, "  Nd", "60",  CellBlock::f},
    { 61,  6, 7, "  Pm", "61",  CellBlock::f},
    { 62,  7, 7, "  Sm", "62",  CellBlock::f},
    { 63,  8, 7, "  Eu", "63",  CellBlock::f},
    { 64,  9, 7, "  Gd", "64",  CellBlock::f},
    { 65, 10, 7, "  Tb", "65",  CellBlock::f},
    { 66, 11, 7, "  Dy", "66",  CellBlock::f},
    { 67, 12, 7, "  Ho", "67",  CellBlock::f},
    { 68, 13, 7, "  Er", "68",  CellBlock::f},
    { 69, 14, 7, "  Tm", "69",  CellBlock::f},
    { 70, 15, 7, "  Yb", "70",  CellBlock::f},
    { 71, 16, 7, "  Lu", "71",  CellBlock::f},
    { 72,  3, 5, "  Hf", "72",  CellBlock::d},
    { 73,  4, 5, "  Ta", "73",  CellBlock::d},
    { 74,  5, 5, "  W ", "74",  CellBlock::d},
    { 75,  6, 5, "  Re", "75",  CellBlock::d},
    { 76,  7, 5, "  Os", "76",  CellBlock::d},
    { 77,  8, 5, "  Ir", "77",  CellBlock::d},
    { 78,  9, 5, "  Pt", "78",  CellBlock::d},
    { 79, 10, 5, "  Au", "79",  CellBlock::d},
    { 80, 11, 5, "  Hg", "80",  CellBlock::d},
    { 81, 12, 5, "  Tl", "81",  CellBlock::p},
    { 82, 13, 5, "  Pb", "82",  CellBlock::p},
    { 83, 14, 5, "  Bi", "83",  CellBlock::p},
    { 84, 15, 5, "  Po", "84",  CellBlock::p},
    { 85, 16, 5, "  At", "85",  CellBlock::p},
    { 86, 17, 5, "  Rn", "86",  CellBlock::p},
    { 87,  0, 6, "  Fr", "87",  CellBlock::s},
    { 88,  1, 6, "  Ra", "88",  CellBlock::s},
    { 89,  2, 6, "  Ac", "89",  CellBlock::d},
    { 90,  3, 8, "  Th", "90",  CellBlock::f},
    { 91,  4, 8, "  Pa", "91",  CellBlock::f},
    { 92,  5, 8, "  U ", "92",  CellBlock::f},
    { 93,  6, 8, "  Np", "93",  CellBlock::f},
    { 94,  7, 8, "  Pu", "94",  CellBlock::f},
    { 95,  8, 8, "  Am", "95",  CellBlock::f},
    { 96,  9, 8, "  Cm", "96",  CellBlock::f},
    { 97, 10, 8, "  Bk", "97",  CellBlock::f},
    { 98, 11, 8, "  Cf", "98",  CellBlock::f},
    { 99, 12, 8, "  Es", "99",  CellBlock::f},
    {100, 13, 8, "  Fm", "100", CellBlock::f},
    {101, 14, 8, "  Md", "101", CellBlock::f},
    {102, 15, 8, "  No", "102", CellBlock::f},
    {103, 16, 8, "  Lr", "103", CellBlock::f},
    {104,  3, 6, "  Ku", "104", CellBlock::d},
    {105,  4, 6, "  Ha", "105", CellBlock::d},
    {106,  5, 6, "    ", "106", CellBlock::d},
    {107,  6, 6, "    ", "107", CellBlock::d},
    {108,  7, 6, "    ", "108", CellBlock::d},
    {109,  8, 6, "    ", "109", CellBlock::d},
    {110,  9, 6, "    ", "110", CellBlock::d},
    {111, 10, 6, "    ", "111", CellBlock::d},
    {112, 11, 6, "    ", "112", CellBlock::d},
};

// Today's table: the original's cells up to 103, then 104 to 112 with
// today's symbols and 113 to 118 in period 7 under groups 13 to 18, in the
// p block as their neighbours above.
constexpr TableCell todayLastCells[] = {
    {104,  3, 6, "  Rf", "104", CellBlock::d},
    {105,  4, 6, "  Db", "105", CellBlock::d},
    {106,  5, 6, "  Sg", "106", CellBlock::d},
    {107,  6, 6, "  Bh", "107", CellBlock::d},
    {108,  7, 6, "  Hs", "108", CellBlock::d},
    {109,  8, 6, "  Mt", "109", CellBlock::d},
    {110,  9, 6, "  Ds", "110", CellBlock::d},
    {111, 10, 6, "  Rg", "111", CellBlock::d},
    {112, 11, 6, "  Cn", "112", CellBlock::d},
    {113, 12, 6, "  Nh", "113", CellBlock::p},
    {114, 13, 6, "  Fl", "114", CellBlock::p},
    {115, 14, 6, "  Mc", "115", CellBlock::p},
    {116, 15, 6, "  Lv", "116", CellBlock::p},
    {117, 16, 6, "  Ts", "117", CellBlock::p},
    {118, 17, 6, "  Og", "118", CellBlock::p},
};
// clang-format on

constexpr int firstChangedCell = todayLastCells[0].atomicNumber;
// Today's cells must run without a gap up to todayCount: 104 - 1 + 15 = 118, so the assert holds
// only when todayCount is 118.
static_assert(firstChangedCell - 1 + static_cast<int>(std::size(todayLastCells)) == todayCount);

// The array sits in a struct so that the constexpr lambda below can return it by value.
struct TodayCells {
    TableCell cell[todayCount] = {};
};

// Built at compile time; every cell is placed at its atomic number minus one, so 113 goes to index
// 112.
constexpr TodayCells todayCells = [] {
    TodayCells today;
    // firstChangedCell - 1 is 103, so this copies elements 1 to 103; 104 to 112 then come from
    // todayLastCells with today's symbols.
    for (int i = 0; i < firstChangedCell - 1; ++i) today.cell[i] = originalCells[i];
    for (const TableCell& cell : todayLastCells) today.cell[cell.atomicNumber - 1] = cell;
    return today;
}();

// The cells by position, for walking the table in drawing order.
struct PositionGrid {
    // Indexed by row first, then column; a position with no cell keeps 0, which cellAt gives back
    // as no cell. Atomic numbers up to 118 fit in a byte.
    std::uint8_t number[tableRows][tableColumns] = {};
};

constexpr PositionGrid gridOf(std::span<const TableCell> cells) {
    PositionGrid grid;
    // Lanthanum, at column 2 and row 5, sets number[5][2] to 57; a later cell at an earlier cell's
    // position would overwrite it.
    for (const TableCell& cell : cells) grid.number[cell.row][cell.column] = cell.atomicNumber;
    return grid;
}

// Both grids are constants, so cellAt walks no cell list at run time.
constexpr PositionGrid originalGrid = gridOf(originalCells);
constexpr PositionGrid todayGrid = gridOf(todayCells.cell);

}  // namespace

// Any edition other than today gives the original's cells.
std::span<const TableCell> tableCells(TableEdition edition) {
    if (edition == TableEdition::today) return todayCells.cell;
    return originalCells;
}

const TableCell* tableCell(TableEdition edition, int atomicNumber) {
    // Zero, negative numbers and numbers past the edition's count give null; otherwise the cell is
    // at index atomicNumber - 1, so 26 is at index 25, the cell at column 7 and row 3.
    if (atomicNumber < 1 || atomicNumber > cellCount(edition)) return nullptr;
    return &tableCells(edition)[static_cast<std::size_t>(atomicNumber - 1)];
}

int cellAt(TableEdition edition, int column, int row) {
    // Positions outside the grid give 0, the same as an empty position: cellAt(original, 17, 0) is
    // 2, while cellAt(original, 1, 0) is 0.
    if (column < 0 || column >= tableColumns || row < 0 || row >= tableRows) return 0;
    const PositionGrid& grid = edition == TableEdition::today ? todayGrid : originalGrid;
    return grid.number[row][column];
}

int blockColour(CellBlock block) {
    switch (block) {
        case CellBlock::s:
            return 5;  // magenta
        case CellBlock::d:
            return 14;  // yellow
        case CellBlock::p:
            return 3;  // cyan
        case CellBlock::f:
            return 2;  // green
    }
    // Reached only for a value outside the four blocks.
    return 0;
}

}  // namespace ptable
