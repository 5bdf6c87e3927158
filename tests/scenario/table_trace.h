#pragma once
// The periodic table screen as the headless host's --trace writes it, worked
// out from the table's positions alone for the scenario tests: each cell's
// rectangle and operations, the whole screen in its drawing order, and walks
// of the cursor keys by the rule they follow. Both editions: the original
// table of 112 cells (period 7 ending at group 12, groups numbered 1.A to
// 8.B) and today's of 118 (period 7 to group 18, groups 1 to 18).

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/ptable/transition_rule.h"

namespace table_trace {

using ptable_testing::Key;
using ptable_testing::PositionGrid;

// The cell positions of the long-form table: periods in rows 0..6,
// lanthanides in row 7, actinides in row 8.
// clang-format off
inline constexpr PositionGrid originalPositions{{
    {  1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   2},
    {  3,   4,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   5,   6,   7,   8,   9,  10},
    { 11,  12,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  13,  14,  15,  16,  17,  18},
    { 19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36},
    { 37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54},
    { 55,  56,  57,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86},
    { 87,  88,  89, 104, 105, 106, 107, 108, 109, 110, 111, 112,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,   0},
    {  0,   0,   0,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99, 100, 101, 102, 103,   0},
}};
inline constexpr PositionGrid todayPositions{{
    {  1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   2},
    {  3,   4,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   5,   6,   7,   8,   9,  10},
    { 11,  12,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  13,  14,  15,  16,  17,  18},
    { 19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36},
    { 37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54},
    { 55,  56,  57,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86},
    { 87,  88,  89, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118},
    {  0,   0,   0,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,   0},
    {  0,   0,   0,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99, 100, 101, 102, 103,   0},
}};
// clang-format on

// A cell's rectangle on the screen: the table area starts at (1, 13); cells
// are 32 x 42 with one blank pixel between them, 24 between columns 2 and 3
// and between rows 6 and 7.
struct Rect {
    int left, top, right, bottom;
    friend bool operator<(const Rect& a, const Rect& b) {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    }
};
inline Rect cellRect(const PositionGrid& grid, int atomicNumber) {
    const ptable_testing::Position at = ptable_testing::positionOf(grid, atomicNumber);
    const int left = 1 + (at.column <= 2 ? 11 : 34) + at.column * 33;
    const int top = 13 + (at.row <= 6 ? 21 : 44) + at.row * 43;
    return {left, top, left + 31, top + 41};
}

inline int cellCount(const PositionGrid& grid) {
    int count = 0;
    for (const auto& row : grid)
        for (const int n : row) count += n != 0 ? 1 : 0;
    return count;
}

// Whether period 7 runs on to group 18, as in today's table, whose groups are numbered 1 to 18.
inline bool isToday(const PositionGrid& grid) { return grid[6][17] != 0; }

inline int blockColour(const PositionGrid& grid, int atomicNumber) {
    const ptable_testing::Position at = ptable_testing::positionOf(grid, atomicNumber);
    if (at.row >= 7) return 2;                          // f: green
    if (at.column <= 1 || atomicNumber == 2) return 5;  // s: magenta
    if (at.column <= 11) return 14;                     // d: yellow
    return 3;                                           // p: cyan
}

inline std::string bar(const Rect& r, int colour) {
    return "bar " + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom) + " " + std::to_string(colour);
}

inline std::string text(int x, int y, int colour, const std::string& quoted) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " 1 c " + std::to_string(colour) + " \"" + quoted +
           "\"";
}

inline std::string numberText(int n) { return std::to_string(n) + (n == 2 || (n >= 4 && n <= 9) ? " " : ""); }

// The three operations that draw a cell; its symbol text is matched as any
// four characters beginning with two spaces (the symbols are checked
// against the table's own data by the unit tests).
inline std::vector<std::string> cellLines(const PositionGrid& grid, int n, int fillColour) {
    const Rect r = cellRect(grid, n);
    return {bar(r, fillColour), text(r.left + 10, r.top + 15, 0, "  ??"),
            text(r.left + 10, r.top + 27, 0, numberText(n))};
}

inline bool lineMatches(const std::string& actual, const std::string& expected) {
    if (actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (expected[i] != '?' && expected[i] != actual[i]) return false;
    return true;
}

inline void expectLines(const std::vector<std::string>& actual, std::size_t from,
                        const std::vector<std::string>& expected) {
    ASSERT_GE(actual.size(), from + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lineMatches(actual[from + i], expected[i]))
            << "trace line " << from + i + 1 << ": " << actual[from + i] << "\n   expected: " << expected[i];
}

struct Texts {
    std::string title;
    std::string help;
};
inline const Texts entryTexts{"     Periodic table     ",
                              " ESC quit,  Enter show info,  cursor movement keys walking the table            "};
inline const Texts todayTexts{"Periodic table of today",
                              "ESC quit, Enter show info, arrows walk, T table of 112 elements, C colouring"};

// The frame's operations: the title, the border, the help line's box and text.
inline std::vector<std::string> frameLines(const Texts& texts) {
    return {
        text(319, 2, 15, texts.title), "rect 0 12 639 467 15",         "bar 0 467 639 479 0",
        "rect 0 467 639 479 15",       text(319, 469, 15, texts.help),
    };
}

// The cells in their drawing order: the periods column by column, then the
// lanthanides, then the actinides.
inline std::vector<int> drawingOrder(const PositionGrid& grid) {
    std::vector<int> order;
    for (int column = 0; column < 18; ++column)
        for (int row = 0; row <= 6; ++row)
            if (grid[row][column] != 0) order.push_back(grid[row][column]);
    for (int row = 7; row <= 8; ++row)
        for (int column = 0; column < 18; ++column)
            if (grid[row][column] != 0) order.push_back(grid[row][column]);
    return order;
}

// The connectors and the group labels, at their places in the table area
// moved onto the screen by the area's corner (1, 13).
inline std::vector<std::string> connectorAndLabelLines(const PositionGrid& grid) {
    std::vector<std::string> lines;
    const int connectors[6][4] = {{108, 256, 123, 256}, {123, 256, 123, 363}, {123, 363, 133, 363},
                                  {108, 297, 118, 297}, {118, 297, 118, 404}, {118, 404, 133, 404}};
    for (const auto& c : connectors)
        lines.push_back("line " + std::to_string(c[0] + 1) + " " + std::to_string(c[1] + 13) + " " +
                        std::to_string(c[2] + 1) + " " + std::to_string(c[3] + 13) + " 15");
    const std::array<int, 2> places[] = {{25, 10},   {60, 53},   {95, 141},  {146, 141}, {180, 141}, {213, 141},
                                         {248, 141}, {281, 141}, {316, 141}, {347, 141}, {380, 141}, {413, 141},
                                         {446, 55},  {477, 55},  {510, 55},  {543, 55},  {576, 55},  {609, 12}};
    const char* const originalLabels[] = {"1.A", "2.A", "3.B", "4.B", "5.B", "6.B", "7.B", "8.B", "8.B",
                                          "8.B", "1.B", "2.B", "3.A", "4.A", "5.A", "6.A", "7.A", "8.A"};
    for (int group = 0; group < 18; ++group)
        lines.push_back(text(places[group][0] + 1, places[group][1] + 13, 15,
                             isToday(grid) ? std::to_string(group + 1) : originalLabels[group]));
    return lines;
}

// The whole table screen as its drawing operations, with the cursor cell,
// each cell filled as `fill` gives it; "init" first when graphics start.
template <typename Fill>
std::vector<std::string> tableScreen(const PositionGrid& grid, const Texts& texts, int cursorCell, Fill fill,
                                     bool start = true) {
    std::vector<std::string> lines;
    if (start) lines.push_back("init");
    for (const std::string& line : frameLines(texts)) lines.push_back(line);
    for (const int n : drawingOrder(grid))
        for (const std::string& line : cellLines(grid, n, fill(n))) lines.push_back(line);
    for (const std::string& line : connectorAndLabelLines(grid)) lines.push_back(line);
    for (const std::string& line : cellLines(grid, cursorCell, 7)) lines.push_back(line);
    return lines;
}

// In the block colours.
inline std::vector<std::string> tableScreen(const PositionGrid& grid, const Texts& texts, int cursorCell,
                                            bool start = true) {
    return tableScreen(
        grid, texts, cursorCell, [&grid](int n) { return blockColour(grid, n); }, start);
}

inline std::size_t tableScreenLength(const PositionGrid& grid) {
    return 6 + static_cast<std::size_t>(cellCount(grid)) * 3 + 6 + 18 + 3;
}

inline const char* keyName(Key key) {
    const char* const names[] = {"Up", "Down", "Left", "Right"};
    return names[static_cast<int>(key)];
}

// The shortest walk of cursor keys from one cell to another, by the rule.
inline std::vector<Key> shortestWalk(const PositionGrid& grid, int from, int to) {
    std::map<int, std::pair<int, Key>> cameFrom{{from, {0, Key::up}}};
    std::deque<int> queue{from};
    while (!queue.empty() && !cameFrom.count(to)) {
        const int cell = queue.front();
        queue.pop_front();
        for (const Key key : ptable_testing::allKeys) {
            const int next = ptable_testing::ruleTarget(grid, cell, key);
            if (cameFrom.emplace(next, std::pair{cell, key}).second) queue.push_back(next);
        }
    }
    std::vector<Key> walk;
    for (int cell = to; cell != from; cell = cameFrom[cell].first) walk.insert(walk.begin(), cameFrom[cell].second);
    return walk;
}

// One walk from hydrogen that presses each of the four keys on every cell,
// going the shortest way to the next cell with a key left to press.
inline std::vector<Key> walkPressingEveryKeyOnEveryCell(const PositionGrid& grid) {
    std::set<std::pair<int, Key>> untried;
    for (int n = 1; n <= cellCount(grid); ++n)
        for (const Key key : ptable_testing::allKeys) untried.insert({n, key});
    std::vector<Key> pressed;
    int at = 1;
    const auto press = [&](Key key) {
        pressed.push_back(key);
        untried.erase({at, key});
        at = ptable_testing::ruleTarget(grid, at, key);
    };
    while (!untried.empty()) {
        bool pressedHere = false;
        for (const Key key : ptable_testing::allKeys)
            if (!pressedHere && untried.count({at, key})) {
                press(key);
                pressedHere = true;
            }
        if (pressedHere) continue;
        std::size_t shortest = 1000;
        std::vector<Key> walk;
        for (const auto& [cell, key] : untried) {
            std::vector<Key> candidate = shortestWalk(grid, at, cell);
            if (candidate.size() < shortest) {
                shortest = candidate.size();
                walk = std::move(candidate);
            }
        }
        for (const Key key : walk) press(key);
    }
    return pressed;
}

// Checks the moves of a walk in the trace from `from` on: each redraws the
// cell left in its colour, then the cell entered highlighted, and nothing
// else; the cell entered is the rule's. Returns the moves of each cell and key seen.
inline std::set<std::pair<int, Key>> checkMoves(const PositionGrid& grid, const std::vector<std::string>& trace,
                                                std::size_t from, const std::vector<Key>& pressed) {
    std::map<Rect, int> cellOfRect;
    for (int n = 1; n <= cellCount(grid); ++n) cellOfRect[cellRect(grid, n)] = n;
    const auto barCell = [&](const std::string& line) {
        Rect r{};
        int colour = 0;
        std::sscanf(line.c_str(), "bar %d %d %d %d %d", &r.left, &r.top, &r.right, &r.bottom, &colour);
        const auto found = cellOfRect.find(r);
        return std::pair{found == cellOfRect.end() ? 0 : found->second, colour};
    };
    std::set<std::pair<int, Key>> tried;
    int current = 1;
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        const std::size_t line = from + 6 * i;
        if (line + 6 > trace.size()) {
            ADD_FAILURE() << "the trace ends before move " << i;
            break;
        }
        const auto [left, leftColour] = barCell(trace[line]);
        const auto [entered, enteredColour] = barCell(trace[line + 3]);
        if (left != current) {
            ADD_FAILURE() << "move " << i << " redraws " << left << ", not " << current;
            break;
        }
        EXPECT_EQ(leftColour, blockColour(grid, left));
        EXPECT_EQ(enteredColour, 7);
        expectLines(trace, line, cellLines(grid, left, leftColour));
        expectLines(trace, line + 3, cellLines(grid, entered, 7));
        EXPECT_EQ(entered, ptable_testing::ruleTarget(grid, left, pressed[i]))
            << "from " << left << " with " << keyName(pressed[i]);
        tried.insert({left, pressed[i]});
        current = entered;
    }
    return tried;
}

}  // namespace table_trace
