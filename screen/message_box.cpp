#include "screen/message_box.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "language/language.h"
#include "platform/text_console.h"
#include "screen/display_flags.h"
#include "screen/key_reading.h"
#include "screen/local_text.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace screen {

namespace {

// The title bar takes the whole top edge, corners included.
constexpr std::size_t warningTitleWidth = 37;
// TRANSLATORS: the warning box's title bar: 37 cells; the blanks before it centre it.
constexpr std::string_view warningTitle = language::noop("              Warning !");
// TRANSLATORS: the status line under every box: at most 80 cells, the first a blank.
constexpr std::string_view pressAnyKey = language::noop(" Please press any key to continue.");

// A box's words, a sentence however they end, and that a key closes it.
std::string closingOnKey(std::string words) {
    if (!words.empty() && words.back() != '.' && words.back() != '!') words += '.';
    return phrase(Phrase::boxClosesOnKey, {words});
}

}  // namespace

void showWarning(const WarningBox& box) {
    openWindow({22, 10, 58, box.bottom}, {.interiorAttribute = 0x40,
                                          .frameStyle = windowFrameStyle(),
                                          .frameAttribute = 0x4E,
                                          .shadow = true,
                                          .shadowAttribute = messageShadowAttribute});
    fillWindow(' ', 0x4E);
    writeTitle(1, 0, 0x70, fitted(localText(warningTitle), warningTitleWidth).c_str());
    for (const BoxLine& line : box.lines) writeAt(line.x, line.y, line.attribute, line.text);
    closeOnKey([lines = box.lines] { return phrase(Phrase::warningBox, {spokenLines(lines)}); });
}

void showPressAnyKey() { setStatusLine(fitted(localText(pressAnyKey), std::size_t{platform::textColumns}).c_str()); }

void closeOnKey(const Words& words, std::string_view screenName) {
    const ShownScreen box({.name = screenName, .title = [&words] { return closingOnKey(words()); }});
    showPressAnyKey();
    waitKey();
    closeWindow();
}

std::string spokenLines(std::span<const BoxLine> lines) {
    std::string words;
    for (const BoxLine& line : lines) {
        const std::string text = spokenText(line.text);
        if (!words.empty() && !text.empty()) words += ' ';
        words += text;
    }
    return words;
}

}  // namespace screen
