#include "organic/list_state.h"

namespace organic {

namespace {

ListState state;

}  // namespace

ListState& listState() { return state; }

void resetListState() { state = ListState{}; }

std::uint32_t topPlace() { return state.cursorPlace - static_cast<std::uint32_t>(state.cursorRow) + 1; }

std::uint32_t recordAt(std::uint32_t place) { return state.shownOrder[place]; }

void readRecord(std::uint32_t record) {
    state.recordText[0] = '\0';
    if (!platform::seekTo(state.file, static_cast<long>(record) * recordBytes)) return;
    state.nextRecord = record;
    readNextRecord();
}

void readNextRecord() {
    state.recordText[0] = '\0';
    ++state.nextRecord;
    // A failed read leaves the file where it was; read on from the next
    // record, or the rows below would show the record above them.
    if (!platform::readLine(state.file, state.recordText) && !platform::atEnd(state.file))
        platform::seekTo(state.file, static_cast<long>(state.nextRecord) * recordBytes);
}

void readRecordAtPlace(std::uint32_t place) {
    const std::uint32_t record = recordAt(place);
    if (record == state.nextRecord) {
        readNextRecord();
    } else {
        readRecord(record);
    }
}

}  // namespace organic
