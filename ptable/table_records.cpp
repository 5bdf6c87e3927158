/*
 * Keeps one optional record per atomic number from 1 to 118 in a file-wide table, filled by
 * readTableRecords from the element data file and looked up through tableRecord. The read flag is
 * set before the file is opened, so a file that cannot be opened still counts as read and leaves
 * every record empty. Each read first clears the table.
 */
#include "ptable/table_records.h"

#include <array>
#include <optional>

#include "ptable/table_cells.h"

namespace ptable {

namespace {

struct TableRecords {
    // By atomic number; 0 unused.
    std::array<std::optional<ElementRecord>, highestAtomicNumber + 1> byNumber;
    bool read = false;
};

TableRecords records;

}  // namespace

void readTableRecords() {
    resetTableRecords();
    records.read = true;
    platform::TextFile file = platform::openTextFile(elementDataFileName);
    if (!file.isOpen()) return;
    ElementRecord line;
    int number = 0;
    while (readElementLine(file, line, number)) {
        // Lines whose numbers fall outside the cells of any edition are skipped.
        if (number < 1 || number > highestAtomicNumber) continue;
        std::optional<ElementRecord>& element = records.byNumber[static_cast<std::size_t>(number)];
        // Only the first line for a number is kept; later duplicates are ignored.
        if (!element) element = line;
    }
    platform::closeFile(file);
}

bool tableRecordsRead() { return records.read; }

const ElementRecord* tableRecord(int atomicNumber) {
    if (atomicNumber < 1 || atomicNumber > highestAtomicNumber) return nullptr;
    const std::optional<ElementRecord>& record = records.byNumber[static_cast<std::size_t>(atomicNumber)];
    return record ? &*record : nullptr;
}

void resetTableRecords() {
    records.byNumber.fill(std::nullopt);
    records.read = false;
}

}  // namespace ptable
