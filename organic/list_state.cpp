#include "organic/list_state.h"

namespace organic {

namespace {

ListState state;

}  // namespace

ListState& listState() { return state; }

std::uint32_t topRecord() { return state.cursorRecord - static_cast<std::uint32_t>(state.cursorRow) + 1; }

void readRecord(std::uint32_t record) {
    state.recordText[0] = '\0';
    if (platform::seekTo(state.file, static_cast<long>(record) * recordBytes)) readNextRecord();
}

void readNextRecord() {
    state.recordText[0] = '\0';
    platform::readLine(state.file, state.recordText);
}

}  // namespace organic
