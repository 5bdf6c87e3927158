#include "ptable/element_box.h"

#include <algorithm>
#include <string>

#include "graphics/graphics_system.h"
#include "ptable/element_speech.h"
#include "ptable/table_screen.h"
#include "ptable/table_view.h"
#include "screen/background.h"
#include "screen/display_flags.h"
#include "screen/local_text.h"
#include "screen/message_box.h"
#include "screen/spoken_phrases.h"
#include "screen/text_output.h"
#include "screen/text_screens.h"
#include "screen/text_window.h"

namespace ptable {

namespace {

struct ElementBoxState {
    ElementRecord record;
};

ElementBoxState state;

constexpr const char* boxTitle = " Brief description of the selected element  ";
static_assert(std::char_traits<char>::length(boxTitle) == 44);  // the box's whole width, corners included

// clang-format off
constexpr screen::BoxLine elementDataMissing[] = {
    {1, 1, 0x4E, "        PRVKYUS.DAT  not   "},
    {1, 3, 0x4E, " found in the current directory."},
};
// clang-format on

// The warning of today's table for an element the data file has no line for
// (a file from before 113 to 118 were named), each line centred in the box.
void showNoLineFor(int atomicNumber) {
    constexpr std::size_t boxWidth = 33;
    std::string forElement = screen::localText("for element {1}.");
    const std::size_t place = forElement.find("{1}");
    if (place != std::string::npos) forElement.replace(place, 3, std::to_string(atomicNumber));
    const std::string texts[] = {screen::localText("PRVKYUS.DAT has no line"), forElement};
    const auto centred = [boxWidth](const std::string& text) {
        return static_cast<std::uint8_t>(1 + (boxWidth - std::min(text.size(), boxWidth)) / 2);
    };
    const screen::BoxLine lines[] = {
        {centred(texts[0]), 1, 0x4E, texts[0].c_str()},
        {centred(texts[1]), 3, 0x4E, texts[1].c_str()},
    };
    screen::showWarning({15, lines});
}

void showRecord(const ElementRecord& record) {
    screen::openBackground();
    screen::openWindow({19, 3, 62, 20}, {.interiorAttribute = 0x01,
                                         .frameStyle = screen::windowFrameStyle(),
                                         .frameAttribute = 0x1F,
                                         .shadow = true,
                                         .shadowAttribute = 0x08});
    screen::fillWindow(' ', 0x1F);
    screen::writeTitle(1, 0, 0x70, boxTitle);
    screen::printAt(3, 1, 0x1E, "%20s    %2s ", record.name.data(), record.symbol.data());
    screen::printAt(3, 3, 0x1F, "Atomic number:    %3s", record.atomicNumber.data());
    screen::printAt(3, 5, 0x1F, "Relative atomic mass:  %8s", record.atomicMass.data());
    screen::printAt(3, 7, 0x1F, "Melting point: %7s oC", record.meltingPoint.data());
    screen::printAt(3, 9, 0x1F, "Boiling point: %7s oC", record.boilingPoint.data());
    screen::printAt(3, 11, 0x1F, "Electronegativity:  %4s", record.electronegativity.data());
    screen::printAt(3, 13, 0x1F, "Density:  %6s kg. m-3", record.density.data());
    screen::printAt(3, 15, 0x1F, "Oxidation states:  %15s", record.oxidationStates.data());
    screen::hideCursor();
    screen::closeOnKey([&record] { return spokenElement(record); }, screen::phrase(screen::Phrase::elementDescription));
    screen::closeWindow();
}

}  // namespace

int showElementBox(int atomicNumber) {
    // The text screen comes back before the file is opened, so that the box
    // of a device fault on the way is seen.
    graphics::closeGraphics();
    screen::enterTextScreens();
    screen::hideCursor();
    platform::TextFile file = platform::openTextFile(elementDataFileName);
    if (!file.isOpen()) {
        showElementDataMissing();
        screen::leaveTextScreens();
        buildTableScreen(fileMissingTexts, atomicNumber);
        return 1;
    }
    const bool found = lookUpElement(file, atomicNumber, state.record);
    if (found) {
        showRecord(state.record);
    } else if (tableView().edition == TableEdition::today) {
        showNoLineFor(atomicNumber);
    }
    screen::leaveTextScreens();
    platform::closeFile(file);
    buildTableScreen(found ? afterElementTexts : elementNotInFileTexts, atomicNumber);
    return 1;
}

void showElementDataMissing() { screen::showWarning({15, elementDataMissing}); }

const ElementRecord& elementRecord() { return state.record; }

void resetElementRecord() { state = ElementBoxState{}; }

}  // namespace ptable
