#pragma once
// The state of the substance list while it is shown, shared by the list, the
// search and the formula screen: the open index file, the record under the
// cursor bar, the list row that holds the bar, the text of the record read
// last and the record text each row shows.

#include <array>
#include <cstdint>

#include "organic/substance_index.h"
#include "platform/text_file.h"

namespace organic {

constexpr std::uint32_t lastRecord = substanceCount - 1;
constexpr int listRows = 16;

struct ListState {
    platform::TextFile file;
    std::uint32_t cursorRecord = 0;
    std::int16_t cursorRow = 1;  // 1 to 16
    RecordText recordText{};
    // The record that the next read in file order meets.
    std::uint32_t nextRecord = 0;
    // What list rows 1 to 16 show; empty for a blank row.
    std::array<RecordText, listRows> rowTexts{};
};

ListState& listState();
// No file open, the bar on the first record, as at the program's start.
void resetListState();

// The record shown on list row 1: cursorRecord - cursorRow + 1.
std::uint32_t topRecord();

// Reads record n into the record text: a seek to byte recordBytes n and one
// line of at most 51 characters. A record past the end of the file reads as empty.
void readRecord(std::uint32_t record);
// Reads the next record in file order, without a seek. A read that fails
// before the end of the file (a device fault) leaves the record text empty
// and moves on to the record after it, so that later rows stay in step.
void readNextRecord();

}  // namespace organic
