#include "ptable/element_box.h"

#include <string>
#include <string_view>

#include "graphics/graphics_system.h"
#include "language/language.h"
#include "ptable/element_names.h"
#include "ptable/element_speech.h"
#include "ptable/table_screen.h"
#include "ptable/table_view.h"
#include "screen/background.h"
#include "screen/display_flags.h"
#include "screen/local_number.h"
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

// TRANSLATORS: the element box's title on its top frame: exactly 44 cells,
// the corners included; the blanks around it centre it.
constexpr std::string_view boxTitle = language::noop(" Brief description of the selected element  ");
static_assert(boxTitle.size() == 44);  // the box's whole width, corners included

// TRANSLATORS: the first of a warning box's two lines saying that the element
// data file was not found: 34 cells at most; the blanks before it centre it.
constexpr std::string_view dataMissing = language::noop("        PRVKYUS.DAT  not   ");
// TRANSLATORS: the second line of that box: 34 cells at most; blanks before
// it may centre it.
constexpr std::string_view inCurrentDirectory = language::noop(" found in the current directory.");

// The lines of the box under its name and symbol: each a label and its value
// as printf places it ("%3s"), from column 3 of the box's 42.
struct ValueLine {
    int y;
    std::string_view format;
    const char* (*value)(const ElementRecord&);
};
// clang-format off
constexpr ValueLine valueLines[] = {
    // TRANSLATORS: a line of the element box: the label and the value that
    // %3s places, 39 cells at most together; keep the %3s.
    {3,  language::noop("Atomic number:    %3s"),       [](const ElementRecord& r) { return r.atomicNumber.data(); }},
    // TRANSLATORS: a line of the element box: the label and the value that
    // %8s places, 39 cells at most together; keep the %8s.
    {5,  language::noop("Relative atomic mass:  %8s"),  [](const ElementRecord& r) { return r.atomicMass.data(); }},
    // TRANSLATORS: a line of the element box: the label, the value that %7s
    // places and the unit, 39 cells at most together; keep the %7s.
    {7,  language::noop("Melting point: %7s oC"),       [](const ElementRecord& r) { return r.meltingPoint.data(); }},
    // TRANSLATORS: a line of the element box: the label, the value that %7s
    // places and the unit, 39 cells at most together; keep the %7s.
    {9,  language::noop("Boiling point: %7s oC"),       [](const ElementRecord& r) { return r.boilingPoint.data(); }},
    // TRANSLATORS: a line of the element box: the label and the value that
    // %4s places, 39 cells at most together; keep the %4s.
    {11, language::noop("Electronegativity:  %4s"),     [](const ElementRecord& r) { return r.electronegativity.data(); }},
    // TRANSLATORS: a line of the element box: the label, the value that %6s
    // places and the unit, 39 cells at most together; keep the %6s.
    {13, language::noop("Density:  %6s kg. m-3"),       [](const ElementRecord& r) { return r.density.data(); }},
    // TRANSLATORS: a line of the element box: the label and the value that
    // %15s places, 39 cells at most together; keep the %15s.
    {15, language::noop("Oxidation states:  %15s"),     [](const ElementRecord& r) { return r.oxidationStates.data(); }},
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
    screen::writeTitle(1, 0, 0x70, screen::localText(boxTitle).c_str());
    screen::printAt(3, 1, 0x1E, "%20s    %2s ", shownElementName(record.name.data()).c_str(), record.symbol.data());
    for (const ValueLine& line : valueLines) {
        const std::string value = screen::localNumber(line.value(record));
        screen::printAt(3, line.y, 0x1F, screen::localText(line.format).c_str(), value.c_str());
    }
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

void showElementDataMissing() {
    const std::string first = screen::localText(dataMissing);
    const std::string second = screen::localText(inCurrentDirectory);
    const screen::BoxLine lines[] = {{1, 1, 0x4E, first.c_str()}, {1, 3, 0x4E, second.c_str()}};
    screen::showWarning({15, lines});
}

const ElementRecord& elementRecord() { return state.record; }

void resetElementRecord() { state = ElementBoxState{}; }

}  // namespace ptable
