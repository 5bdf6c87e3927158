#include "organic/substance_messages.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "language/language.h"
#include "screen/announce.h"
#include "screen/display_flags.h"
#include "screen/local_text.h"
#include "screen/message_box.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace organic {

namespace {

constexpr std::uint8_t lineAttribute = 0x4E;

// TRANSLATORS: a warning box's line: 34 cells at most; the blanks before it
// centre it in the box.
constexpr std::string_view substanceNotFound = language::noop("       Substance not found");
// TRANSLATORS: the first of a warning box's two lines saying that the list of
// substances was not found: 34 cells at most; the blanks before it centre it.
constexpr std::string_view indexMissing = language::noop("        VZORCEUS.NDX not");
// TRANSLATORS: the second line of the box, after "VZORCEUS.NDX not": 34 cells
// at most; blanks before it may centre it.
constexpr std::string_view inCurrentDirectory = language::noop("found in the current directory");

// TRANSLATORS: the line of the box shown while the search reads the list:
// 32 cells at most, the blanks before it included.
constexpr std::string_view searchingText = language::noop("   Searching...");
constexpr int searchingColumn = 5;
constexpr std::size_t searchingColours = 24;  // the cells its colours take, at least

}  // namespace

void showSubstanceIndexMissing() {
    const std::string first = screen::localText(indexMissing);
    const std::string second = screen::localText(inCurrentDirectory);
    const screen::BoxLine lines[] = {{1, 1, lineAttribute, first.c_str()}, {1, 3, lineAttribute, second.c_str()}};
    screen::showWarning({15, lines});
}

void showSubstanceNotFound() {
    const std::string line = screen::localText(substanceNotFound);
    const screen::BoxLine lines[] = {{1, 1, lineAttribute, line.c_str()}};
    screen::showWarning({14, lines});
}

void openSearchingBox() {
    screen::clearStatusLine();
    screen::openWindow({21, 12, 59, 16}, {.interiorAttribute = 0x0E,
                                          .frameStyle = screen::windowFrameStyle(),
                                          .frameAttribute = 0x4E,
                                          .shadow = true,
                                          .shadowAttribute = screen::messageShadowAttribute});
    screen::fillWindow(' ', 0x4F);
    screen::writeAt(searchingColumn, 1, 0xCE,
                    screen::paddedTo(screen::localText(searchingText), searchingColours).c_str());
    screen::say(screen::Politeness::assertive, [] { return screen::spokenUtf8(language::tr(searchingText)); });
}

void closeSearchingBox() { screen::closeWindow(); }

}  // namespace organic
