#include "organic/substance_messages.h"

#include "screen/announce.h"
#include "screen/display_flags.h"
#include "screen/message_box.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace organic {

namespace {

// clang-format off
constexpr screen::BoxLine substanceNotFound[] = {
    {1, 1, 0x4E, "       Substance not found   "},
};
constexpr screen::BoxLine substanceIndexMissing[] = {
    {1, 1, 0x4E, "        VZORCEUS.NDX not      "},
    {1, 3, 0x4E, "found in the current directory"},
};
// clang-format on
constexpr const char* searchingText = "   Searching...         ";

}  // namespace

void showSubstanceIndexMissing() { screen::showWarning({15, substanceIndexMissing}); }

void showSubstanceNotFound() { screen::showWarning({14, substanceNotFound}); }

void openSearchingBox() {
    screen::clearStatusLine();
    screen::openWindow({21, 12, 59, 16}, {.interiorAttribute = 0x0E,
                                          .frameStyle = screen::windowFrameStyle(),
                                          .frameAttribute = 0x4E,
                                          .shadow = true,
                                          .shadowAttribute = screen::messageShadowAttribute});
    screen::fillWindow(' ', 0x4F);
    screen::writeAt(5, 1, 0xCE, searchingText);
    screen::say(screen::Politeness::assertive, [] { return screen::spokenText(searchingText); });
}

void closeSearchingBox() { screen::closeWindow(); }

}  // namespace organic
