/*
 * Keeps one fill colour per atomic number in a table shared by the whole file. colourCells
 * recomputes it for a view: without a coloured property each cell takes its block colour;
 * otherwise rangeOf finds the lowest and highest known values over the edition's cells and
 * rampColour places each cell's value between them. cellFill reads the table back until the next
 * colourCells or resetCellColours.
 */
#include "ptable/cell_colours.h"

#include <array>
#include <optional>
#include <string_view>

#include "ptable/colour_ramp.h"
#include "ptable/table_records.h"

namespace ptable {

namespace {

struct CellColours {
    std::array<std::uint8_t, highestAtomicNumber + 1> fill{};  // by atomic number; 0 unused
    ValueRange range;
};

// Every cell in its block colour; today's edition has every cell of both.
CellColours blockColours() {
    CellColours blocks;
    for (const TableCell& cell : tableCells(TableEdition::today))
        blocks.fill[cell.atomicNumber] = static_cast<std::uint8_t>(blockColour(cell.block));
    return blocks;
}

// The fills start in block colours, the same state resetCellColours brings back.
CellColours colours = blockColours();

// None when the number has no record; otherwise whatever propertyValue makes of the property's
// text, which may itself be none.
std::optional<double> valueOf(int atomicNumber, ElementProperty property) {
    const ElementRecord* record = tableRecord(atomicNumber);
    if (record == nullptr) return std::nullopt;
    return propertyValue(propertyText(*record, property));
}

std::string textOf(int atomicNumber, ElementProperty property) {
    // The record is not checked here: rangeOf calls this only for cells whose value was found, so
    // a record exists.
    std::string_view text = propertyText(*tableRecord(atomicNumber), property);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

ValueRange rangeOf(TableEdition edition, ElementProperty property) {
    ValueRange range;
    int lowestCell = 0;
    int highestCell = 0;
    for (const TableCell& cell : tableCells(edition)) {
        const std::optional<double> value = valueOf(cell.atomicNumber, property);
        if (!value) continue;
        // The first known value sets both ends; the strict comparisons keep the earliest cell on
        // ties, so values 3, 1, 1 give the second cell as lowest.
        if (!range.anyKnown || *value < range.lowest) {
            range.lowest = *value;
            lowestCell = cell.atomicNumber;
        }
        if (!range.anyKnown || *value > range.highest) {
            range.highest = *value;
            highestCell = cell.atomicNumber;
        }
        range.anyKnown = true;
    }
    // With no value known, both texts stay empty.
    if (range.anyKnown) {
        range.lowestText = textOf(lowestCell, property);
        range.highestText = textOf(highestCell, property);
    }
    return range;
}

}  // namespace

void colourCells(const TableView& view, bool colourDisplay) {
    // Cleared first so that block colours report no range known.
    colours.range = ValueRange{};
    if (view.colouredBy) colours.range = rangeOf(view.edition, *view.colouredBy);
    const ColourRamp& ramp = colourRamp(colourDisplay);
    for (const TableCell& cell : tableCells(view.edition)) {
        // For lowest 0, highest 10 on the colour ramp's five steps, value 4 falls on step 4/10 × 5
        // = 2; the highest value, 10, is clamped onto step 4.
        colours.fill[cell.atomicNumber] = view.colouredBy
                                              ? rampColour(ramp, valueOf(cell.atomicNumber, *view.colouredBy),
                                                           colours.range.lowest, colours.range.highest)
                                              : static_cast<std::uint8_t>(blockColour(cell.block));
    }
}

std::uint8_t cellFill(int atomicNumber) {
    // Numbers outside 1..highestAtomicNumber get fill 0.
    if (atomicNumber < 1 || atomicNumber > highestAtomicNumber) return 0;
    return colours.fill[static_cast<std::size_t>(atomicNumber)];
}

const ValueRange& colouredRange() { return colours.range; }

void resetCellColours() { colours = blockColours(); }

}  // namespace ptable
