// The cell table and the transition table, checked against the rules they
// follow rather than restated.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ptable/table_cells.h"
#include "ptable/transitions.h"
#include "tests/ptable/transition_rule.h"

namespace {

using ptable::CellBlock;
using ptable::TableEdition;

// Chemical symbols as the original table has them (no symbol from 106 on).
const char* const symbols[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Ku", "Ha"};
// Today's symbols from 104 on.
const char* const todaySymbols[] = {"Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg",
                                    "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

// Lays the edition's cells out as rows of columns holding atomic numbers. The grid is
// value-initialized, so every place no cell fills holds 0, as cellAt reports for an empty place.
ptable_testing::PositionGrid gridOfTable(TableEdition edition) {
    ptable_testing::PositionGrid grid{};
    for (const ptable::TableCell& cell : ptable::tableCells(edition)) grid[cell.row][cell.column] = cell.atomicNumber;
    return grid;
}

// Today's edition takes the second list from 104 on, so 104 is "Rf" and 118 is "Og". Otherwise the
// first list runs to 105, and 106 to 112 have no symbol.
std::string symbolOf(TableEdition edition, int n) {
    if (n >= 104 && edition == TableEdition::today) return todaySymbols[n - 104];
    return n <= 105 ? symbols[n - 1] : "";
}

TEST(TableCells, EveryCellHasItsTextsBlockAndAPositionOfItsOwn) {
    for (const auto& [edition, count] : {std::pair{TableEdition::original, 112}, std::pair{TableEdition::today, 118}}) {
        SCOPED_TRACE(count);
        ASSERT_EQ(ptable::tableCells(edition).size(), static_cast<std::size_t>(count));
        EXPECT_EQ(ptable::cellCount(edition), count);
        std::set<std::pair<int, int>> positions;
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(n);
            const ptable::TableCell* cell = ptable::tableCell(edition, n);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->atomicNumber, n);
            // Only one cell may take each position, and cellAt must lead from that position back
            // to the same number.
            EXPECT_TRUE(positions.insert({cell->column, cell->row}).second);
            EXPECT_EQ(ptable::cellAt(edition, cell->column, cell->row), n);
            const std::string symbol = symbolOf(edition, n);
            // Four characters: two blanks, the symbol, and a blank after a one-letter symbol, as "
            // H " or "  Fe". A cell with no symbol gives four blanks.
            const std::string symbolText = symbol.empty() ? "    " : "  " + symbol + (symbol.size() == 1 ? " " : "");
            EXPECT_EQ(cell->symbolText, symbolText);
            // Numbers 2 and 4 to 9 carry a trailing blank, as "2 ", while 1, 3 and every number of
            // two or more digits do not.
            const bool trailingSpace = n == 2 || (n >= 4 && n <= 9);
            EXPECT_EQ(cell->numberText, std::to_string(n) + (trailingSpace ? " " : ""));
            // The block follows from the position. Row 7 and below are f, columns 0 and 1 and
            // helium are s, columns up to 11 are d, and the rest are p. So 57 at column 2, row 5
            // is d, and 58 at column 3, row 7 is f.
            const CellBlock block = cell->row >= 7                ? CellBlock::f
                                    : cell->column <= 1 || n == 2 ? CellBlock::s
                                    : cell->column <= 11          ? CellBlock::d
                                                                  : CellBlock::p;
            EXPECT_EQ(cell->block, block);
        }
        // The places the table's description names, the same in both.
        EXPECT_EQ(ptable::cellAt(edition, 0, 0), 1);
        EXPECT_EQ(ptable::cellAt(edition, 17, 0), 2);
        EXPECT_EQ(ptable::cellAt(edition, 2, 5), 57);
        EXPECT_EQ(ptable::cellAt(edition, 2, 6), 89);
        EXPECT_EQ(ptable::cellAt(edition, 3, 5), 72);
        EXPECT_EQ(ptable::cellAt(edition, 3, 7), 58);
        EXPECT_EQ(ptable::cellAt(edition, 16, 8), 103);
        EXPECT_EQ(ptable::cellAt(edition, 11, 6), 112);
        // A gap inside the table, column 18 and row 9 all give 0.
        EXPECT_EQ(ptable::cellAt(edition, 2, 7), 0);
        EXPECT_EQ(ptable::cellAt(edition, 18, 0), 0);
        EXPECT_EQ(ptable::cellAt(edition, 0, 9), 0);
        EXPECT_EQ(ptable::tableCell(edition, 0), nullptr);
        EXPECT_EQ(ptable::tableCell(edition, count + 1), nullptr);
    }
    // Period 7 ends at group 12 in the original table, at group 18 today.
    for (int column = 12; column < 18; ++column) {
        EXPECT_EQ(ptable::cellAt(TableEdition::original, column, 6), 0);
        EXPECT_EQ(ptable::cellAt(TableEdition::today, column, 6), 101 + column);
    }
    EXPECT_EQ(ptable::tableCell(TableEdition::original, 113), nullptr);
}

TEST(TableCells, BlocksHaveTheirColours) {
    EXPECT_EQ(ptable::blockColour(CellBlock::s), 5);
    EXPECT_EQ(ptable::blockColour(CellBlock::d), 14);
    EXPECT_EQ(ptable::blockColour(CellBlock::p), 3);
    EXPECT_EQ(ptable::blockColour(CellBlock::f), 2);
}

// Every cell of both editions is moved each of four ways. cellAfter must agree with ruleTarget
// worked out from the grid, and must never leave the cursor where it was.
TEST(Transitions, EveryMoveOfBothEditionsFollowsTheRule) {
    const std::pair<ptable_testing::Key, ptable::CursorMove> keys[] = {
        {ptable_testing::Key::up, ptable::CursorMove::up},
        {ptable_testing::Key::down, ptable::CursorMove::down},
        {ptable_testing::Key::left, ptable::CursorMove::left},
        {ptable_testing::Key::right, ptable::CursorMove::right},
    };
    for (const auto& [edition, count] : {std::pair{TableEdition::original, 112}, std::pair{TableEdition::today, 118}}) {
        SCOPED_TRACE(count);
        const ptable_testing::PositionGrid grid = gridOfTable(edition);
        int checked = 0;
        for (int n = 1; n <= count; ++n) {
            for (const auto& [key, move] : keys) {
                const int target = ptable::cellAfter(edition, n, move);
                EXPECT_EQ(target, ptable_testing::ruleTarget(grid, n, key)) << n << " key " << static_cast<int>(key);
                EXPECT_NE(target, n);
                ++checked;
            }
        }
        EXPECT_EQ(checked, 4 * count);
        // 0 and count + 1, which have no cell, give 0.
        EXPECT_EQ(ptable::cellAfter(edition, 0, ptable::CursorMove::up), 0);
        EXPECT_EQ(ptable::cellAfter(edition, count + 1, ptable::CursorMove::right), 0);
    }
}

using ptable::CursorMove;

// A move and the cell it leads to.
struct MoveCase {
    int from;
    CursorMove move;
    int to;
};

// Moves wrap. 1 left reaches 2 across the gap in row 0. 89 down finds rows 7 and 8 of column 2
// empty, wraps to the top and passes empty rows 0 to 2 to reach 21.
TEST(Transitions, TheWalksTheDescriptionNames) {
    // 5 up passes the empty row 0 of column 12 and wraps to row 8, where 99 sits. 86 down finds
    // column 17 empty below it and wraps to 2.
    const MoveCase cases[] = {
        {1, CursorMove::left, 2},     {2, CursorMove::right, 1},   {1, CursorMove::up, 87},
        {87, CursorMove::down, 1},    {3, CursorMove::left, 10},   {10, CursorMove::right, 3},
        {87, CursorMove::left, 112},  {89, CursorMove::down, 21},  {104, CursorMove::down, 58},
        {90, CursorMove::down, 22},   {81, CursorMove::down, 67},  {67, CursorMove::up, 81},
        {86, CursorMove::down, 2},    {57, CursorMove::right, 72}, {72, CursorMove::left, 57},
        {89, CursorMove::right, 104}, {4, CursorMove::right, 5},   {5, CursorMove::up, 99},
        {58, CursorMove::left, 71},
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(ptable::cellAfter(TableEdition::original, c.from, c.move), c.to) << c.from;
}

// Today's row 6 is full, so 112 right reaches 113 and 118 right wraps to 87. 113 down reaches 67
// in row 7, and 86 down now stops at 118.
TEST(Transitions, TodaysPeriodSevenRunsOnToGroupEighteen) {
    const MoveCase cases[] = {
        {112, CursorMove::right, 113}, {118, CursorMove::right, 87}, {87, CursorMove::left, 118},
        {81, CursorMove::down, 113},   {113, CursorMove::down, 67},  {67, CursorMove::up, 113},
        {113, CursorMove::up, 81},     {86, CursorMove::down, 118},  {118, CursorMove::down, 2},
        {2, CursorMove::up, 118},      {117, CursorMove::down, 71},  {104, CursorMove::down, 58},
        {5, CursorMove::up, 99},       {89, CursorMove::right, 104},
    };
    for (const MoveCase& c : cases) EXPECT_EQ(ptable::cellAfter(TableEdition::today, c.from, c.move), c.to) << c.from;
}

}  // namespace
