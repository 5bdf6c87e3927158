#include "ptable/element_box.h"

#include <string>
#include <string_view>

#include "graphics/graphics_system.h"
#include "language/language.h"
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

// TRANSLATORS: the first line of a warning box saying that the element data
// file has no line for an element of today's table: 33 cells at most.
constexpr std::string_view noLineText = language::noop("PRVKYUS.DAT has no line");
// TRANSLATORS: the second line of that box: 33 cells at most; {1} is the
// element's atomic number (113 to 118).
constexpr std::string_view forElementText = language::noop("for element {1}.");

// The warning of today's table for an element the data file has no line for
// (a file from before 113 to 118 were named), each line centred in the box.
void showNoLineFor(int atomicNumber) {
    // The box's columns inside its frame; a line leaves one blank at each end.
    constexpr std::size_t interiorWidth = 35;
    constexpr std::size_t lineRoom = interiorWidth - 2;
    std::string forElement = screen::localText(forElementText);
    const std::size_t place = forElement.find("{1}");
    if (place != std::string::npos) forElement.replace(place, 3, std::to_string(atomicNumber));
    const std::string first = screen::localText(noLineText).substr(0, lineRoom);
    const std::string second = forElement.substr(0, lineRoom);
    const auto centred = [](const std::string& text) {
        return static_cast<std::uint8_t>((interiorWidth - text.size()) / 2);
    };
    const screen::BoxLine lines[] = {
        {centred(first), 1, 0x4E, first.c_str()},
        {centred(second), 3, 0x4E, second.c_str()},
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
