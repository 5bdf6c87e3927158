#include "organic/substance_search.h"

#include <array>
#include <cstring>
#include <string>

#include "organic/list_state.h"
#include "organic/name_folding.h"
#include "organic/substance_list.h"
#include "organic/substance_messages.h"
#include "screen/announce.h"
#include "screen/input_form.h"
#include "screen/text_window.h"

namespace organic {

namespace {

constexpr const char* fieldTemplate = "__________________________________________________";  // a name's positions
static_assert(std::char_traits<char>::length(fieldTemplate) == nameWidth);

// The search field's form, announced by its prompt while it runs.
screen::KeyCommand runSearchField() {
    const screen::ShownScreen field(
        {.title = [] { return std::string(screen::phrase(screen::Phrase::searchPrompt)); }});
    return screen::runForm();
}

// The search field in its dialog; the command that ended the form.
screen::KeyCommand askForName(std::span<char> searchBuffer) {
    screen::openWindow({10, 10, 71, 14}, listLook());
    screen::showCursor();
    screen::beginForm(0x0F, 0x0F);
    screen::addField(5, 1, fieldTemplate, searchBuffer);
    const screen::KeyCommand ending = runSearchField();
    screen::hideCursor();
    screen::closeWindow();
    return ending;
}

// Shows the record found on row 1 and the records after it, read on in file
// order, below; rows past the last record are blank.
void showHit(const RecordText& rawCopy) {
    ListState& list = listState();
    removeBar();
    list.recordText = rawCopy;
    showListRow(1);
    for (int row = 2; row <= listRows; ++row) {
        readNextRecord();
        if (list.cursorRecord + static_cast<std::uint32_t>(row) - 1 <= lastRecord) {
            showListRow(row);
        } else {
            blankListRow(row);
        }
    }
    list.recordText = rawCopy;
    list.cursorRow = 1;
    putBar();
}

}  // namespace

bool searchSubstance() {
    std::array<char, nameWidth + 1> searchBuffer{};
    if (askForName(searchBuffer) == screen::command::escape) return false;
    foldAccents(searchBuffer);
    lowerCase(searchBuffer);
    trimSpaces(searchBuffer);
    const std::size_t keyLength = std::strlen(searchBuffer.data());

    ListState& list = listState();
    const std::uint32_t savedRecord = list.cursorRecord;
    list.cursorRecord = 0;
    // Without the first record to start from (a device fault on the way)
    // the count would not match the records read: nothing is found.
    const bool atFirstRecord = platform::seekTo(list.file, 0);
    list.nextRecord = 0;
    openSearchingBox();
    // The scan stops after the last record the list can show.
    for (; atFirstRecord && list.cursorRecord <= lastRecord; ++list.cursorRecord) {
        readNextRecord();
        const RecordText rawCopy = list.recordText;
        foldAccents(list.recordText);
        lowerCase(list.recordText);
        if (std::strncmp(list.recordText.data(), searchBuffer.data(), keyLength) == 0) {
            closeSearchingBox();
            showHit(rawCopy);
            return true;
        }
        if (platform::atEnd(list.file)) break;
    }
    closeSearchingBox();
    showSubstanceNotFound();
    list.cursorRecord = savedRecord;
    return false;
}

}  // namespace organic
