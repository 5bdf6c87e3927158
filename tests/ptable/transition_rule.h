#pragma once
// The rule by which the periodic table's cursor walks, worked out from the
// cell positions alone: each key goes to the nearest occupied position that
// way in the same column (rows 0..8, the lanthanide and actinide rows below
// the periods) or row, wrapping round from the end to the other end.

#include <array>

namespace ptable_testing {

constexpr int columns = 18;
constexpr int rows = 9;
// Atomic number by [row][column]; 0 for an empty position.
using PositionGrid = std::array<std::array<int, columns>, rows>;

enum class Key { up, down, left, right };
constexpr std::array<Key, 4> allKeys{Key::up, Key::down, Key::left, Key::right};

struct Position {
    int column = 0;
    int row = 0;
};

inline Position positionOf(const PositionGrid& grid, int atomicNumber) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (grid[row][column] == atomicNumber) return {column, row};
    return {-1, -1};
}

inline int ruleTarget(const PositionGrid& grid, int atomicNumber, Key key) {
    const Position at = positionOf(grid, atomicNumber);
    const int dx = key == Key::left ? -1 : key == Key::right ? 1 : 0;
    const int dy = key == Key::up ? -1 : key == Key::down ? 1 : 0;
    int column = at.column;
    int row = at.row;
    for (int step = 0; step < columns; ++step) {
        column = (column + dx + columns) % columns;
        row = (row + dy + rows) % rows;
        if (grid[row][column] != 0) return grid[row][column];
    }
    return atomicNumber;
}

}  // namespace ptable_testing
