#include "screen/message_box.h"

#include <string>

#include "platform/speech.h"
#include "screen/display_flags.h"
#include "screen/key_reading.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace screen {

namespace {

constexpr const char* warningTitle = "              Warning !              ";

// What a box says besides its text.
constexpr const char* spokenWarningTitle = "Warning!";
constexpr const char* spokenPressAnyKey = "Press any key to continue.";

}  // namespace

void showWarning(const WarningBox& box) {
    openWindow({22, 10, 58, box.bottom}, {.interiorAttribute = 0x40,
                                          .frameStyle = windowFrameStyle(),
                                          .frameAttribute = 0x4E,
                                          .shadow = true,
                                          .shadowAttribute = messageShadowAttribute});
    fillWindow(' ', 0x4E);
    writeTitle(1, 0, 0x70, warningTitle);
    for (const BoxLine& line : box.lines) writeAt(line.x, line.y, line.attribute, line.text);
    sayBox(box.lines, spokenWarningTitle);
    closeOnKey();
}

void showPressAnyKey() {
    setStatusLine(" Please press any key to continue.                                              ");
}

void closeOnKey() {
    showPressAnyKey();
    waitKey();
    closeWindow();
}

void sayBox(std::string_view words) {
    if (!platform::speechWanted()) return;
    std::string box(words);
    if (!box.empty() && box.back() != '.' && box.back() != '!') box += '.';
    platform::say(platform::Utterance::Politeness::assertive, box + " " + spokenPressAnyKey);
}

void sayBox(std::span<const BoxLine> lines, std::string_view title) {
    if (!platform::speechWanted()) return;
    std::string words(title);
    for (const BoxLine& line : lines) {
        const std::string text = spokenText(line.text);
        if (!words.empty() && !text.empty()) words += ' ';
        words += text;
    }
    sayBox(words);
}

}  // namespace screen
