#pragma once
// The state of the substance list while it is shown, shared by the list, the
// search and the formula screen: the open index file, the order the list
// shows its records in, the place under the cursor bar, the list row that
// holds the bar, the text of the record read last and the record text each
// row shows.
//
// A place is a position in the list as it is shown, from 0 at its top; the
// record at a place is a record number of the file. In English the list
// shows the file's own order and the two are the same.

#include <array>
#include <cstdint>

#include "organic/substance_index.h"
#include "platform/text_file.h"

namespace organic {

constexpr std::uint32_t lastPlace = substanceCount - 1;
constexpr int listRows = 16;

// The record shown at each place of the list: a permutation of the record
// numbers, made once each time the list is shown (organic/list_order.h).
using ShownOrder = std::array<std::uint32_t, substanceCount>;

// The file's own order: record n at place n.
constexpr ShownOrder fileOrder() {
    ShownOrder order{};
    for (std::uint32_t place = 0; place < substanceCount; ++place) order[place] = place;
    return order;
}

struct ListState {
    platform::TextFile file;
    ShownOrder shownOrder = fileOrder();
    std::uint32_t cursorPlace = 0;
    std::int16_t cursorRow = 1;  // 1 to 16
    RecordText recordText{};
    // The record that the next read in file order meets.
    std::uint32_t nextRecord = 0;
    // What list rows 1 to 16 show, as the file stores it; empty for a blank row.
    std::array<RecordText, listRows> rowTexts{};
};

ListState& listState();
// No file open, the bar on the first place, as at the program's start.
void resetListState();

// The place shown on list row 1: cursorPlace - cursorRow + 1.
std::uint32_t topPlace();
// The record shown at a place (0 to lastPlace).
std::uint32_t recordAt(std::uint32_t place);

// Reads record n into the record text: a seek to byte recordBytes n and one
// line of at most 51 characters. A record past the end of the file reads as empty.
void readRecord(std::uint32_t record);
// Reads the next record in file order, without a seek. A read that fails
// before the end of the file (a device fault) leaves the record text empty
// and moves on to the record after it, so that later rows stay in step.
void readNextRecord();
// Reads the record at a place, for places read one after the other: without
// a seek where it is the next record in file order (always, in English),
// with one where the order of the list leaves the file's.
void readRecordAtPlace(std::uint32_t place);

}  // namespace organic
