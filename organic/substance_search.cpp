#include "organic/substance_search.h"

#include <array>
#include <cstring>
#include <span>
#include <string>

#include "organic/list_state.h"
#include "organic/name_folding.h"
#include "organic/substance_list.h"
#include "organic/substance_messages.h"
#include "organic/substance_names.h"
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

// A name as the search compares it: accents folded, lower case; a
// translated name's commas (Czech and German write locants with them) as
// the full stops the search field types for a comma.
void foldForComparison(std::span<char> name) {
    foldAccents(name);
    lowerCase(name);
    if (namesTranslated()) fullStopsForCommas(name);
}

// Shows the record found on row 1 and the places after it, read on, below;
// rows past the last place are blank.
void showHit(const RecordText found) {
    ListState& list = listState();
    removeBar();
    list.recordText = found;
    showListRow(1);
    for (int row = 2; row <= listRows; ++row) {
        const std::uint32_t place = list.cursorPlace + static_cast<std::uint32_t>(row) - 1;
        if (place <= lastPlace) {
            readRecordAtPlace(place);
            showListRow(row);
        } else {
            blankListRow(row);
        }
    }
    list.recordText = found;
    list.cursorRow = 1;
    putBar();
}

}  // namespace

bool searchSubstance() {
    std::array<char, nameWidth + 1> searchBuffer{};
    if (askForName(searchBuffer) == screen::command::escape) return false;
    foldForComparison(searchBuffer);
    trimSpaces(searchBuffer);
    const std::size_t keyLength = std::strlen(searchBuffer.data());

    ListState& list = listState();
    const std::uint32_t savedPlace = list.cursorPlace;
    // The list is read in its order from the file's first record (in
    // English without another seek). Without the first record to start from
    // (a device fault on the way) the count would not match the records
    // read: nothing is found.
    const bool atFirstRecord = platform::seekTo(list.file, 0);
    list.nextRecord = 0;
    openSearchingBox();
    for (list.cursorPlace = 0; atFirstRecord && list.cursorPlace <= lastPlace; ++list.cursorPlace) {
        readRecordAtPlace(list.cursorPlace);
        std::string name = shownName(list.recordText.data());
        foldForComparison(name);
        if (std::strncmp(name.c_str(), searchBuffer.data(), keyLength) == 0) {
            closeSearchingBox();
            showHit(list.recordText);
            return true;
        }
    }
    closeSearchingBox();
    showSubstanceNotFound();
    list.cursorPlace = savedPlace;
    return false;
}

}  // namespace organic
