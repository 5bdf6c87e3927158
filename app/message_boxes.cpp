/*
 * Draws the program's boxes through the screen module's window stack. Each modal box opens a
 * window, writes its lines, puts the press-any-key prompt on the status line, waits for a key and
 * closes the window again, so every open is paired with a close. The warnings share one layout
 * through showWarning and differ only in their bottom row and their up to two lines. The searching
 * box is different: one call opens it and a later call must close it, with no key read in between.
 */
#include "app/message_boxes.h"

#include "screen/display_flags.h"
#include "screen/key_reading.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace app {

namespace {

constexpr std::uint8_t shadowAttribute = 0x08;

struct TextLine {
    std::uint8_t x;
    std::uint8_t y;
    std::uint8_t attribute;
    const char* text;
};

// A red warning box with its grey title bar, as every warning looks.
struct WarningBox {
    std::uint8_t bottom;
    // A line with null text is skipped by showWarning, so a box may fill only one of the two
    // lines.
    TextLine lines[2];
};

// clang-format off
constexpr WarningBox substanceNotFound{14, {
    {1, 1, 0x4E, "       Substance not found   "},
    {0, 0, 0x4E, nullptr},
}};
constexpr WarningBox elementDataMissing{15, {
    {1, 1, 0x4E, "        PRVKYUS.DAT  not   "},
    {1, 3, 0x4E, " found in the current directory."},
}};
constexpr WarningBox substanceIndexMissing{15, {
    {1, 1, 0x4E, "        VZORCEUS.NDX not      "},
    {1, 3, 0x4E, "found in the current directory"},
}};
// clang-format on

constexpr const char* warningTitle = "              Warning !              ";

void showWarning(const WarningBox& box) {
    // The bottom row differs per box: 14 for the one-line warning, 15 for the two-line ones, whose
    // second line sits at row 3.
    screen::openWindow(22, 10, 58, box.bottom, 0x40, screen::windowFrameStyle(), 0x4E, true, shadowAttribute);
    screen::fillWindow(' ', 0x4E);
    screen::writeTitle(1, 0, 0x70, warningTitle);
    for (const TextLine& line : box.lines) {
        if (line.text != nullptr) screen::writeAt(line.x, line.y, line.attribute, line.text);
    }
    showPressAnyKey();
    screen::waitKey();
    screen::closeWindow();
}

// clang-format off
constexpr TextLine infoLines[] = {
    {1, 0, 0x1F, "    Electronic encyclopedia  "},
    {1, 1, 0x1F, "     of organic substances  "},
    {1, 2, 0x1F, "       and periodic table "},
    {1, 4, 0x1A, "          Elemarium 2.0    "},  // light green on blue
};
// clang-format on

}  // namespace

void showPressAnyKey() {
    screen::setStatusLine(" Please press any key to continue.                                              ");
}

int showInfoBox() {
    screen::openWindow(23, 9, 57, 17, 0x10, screen::windowFrameStyle(), 0x1F, true, shadowAttribute);
    for (const TextLine& line : infoLines) screen::writeAt(line.x, line.y, line.attribute, line.text);
    showPressAnyKey();
    screen::waitKey();
    screen::closeWindow();
    return 1;
}

void showSubstanceNotFound() { showWarning(substanceNotFound); }

void showMissingFileWarning(DataFile file) {
    // Any value other than elementData gets the substance-index warning.
    showWarning(file == DataFile::elementData ? elementDataMissing : substanceIndexMissing);
}

int showSearchingBox(int on) {
    if (on == 1) {
        // The status line is cleared rather than given the prompt, since this box waits for no
        // key.
        screen::clearStatusLine();
        screen::openWindow(21, 12, 59, 16, 0x0E, screen::windowFrameStyle(), 0x4E, true, shadowAttribute);
        screen::fillWindow(' ', 0x4F);
        screen::writeAt(5, 1, 0xCE, "   Searching...         ");
    } else if (on == 0) {
        // This closes whatever window is on top, so no other window may be opened between the
        // opening and the closing call.
        screen::closeWindow();
    }
    return on;
}

}  // namespace app
