#include "tests/storm/key_stream_host.h"

#include <array>

#include "app/elemarium.h"
#include "platform/display.h"
#include "platform/graphics_screen.h"
#include "platform/input.h"
#include "screen/text_window.h"

namespace storm {

namespace {

// The windows that wait for a key, by their frame rectangle (1-based, frame
// included), as the program opens them.
struct WindowScreen {
    std::uint8_t left, top, right, bottom;
    Screen screen;
};
// clang-format off
constexpr std::array<WindowScreen, 8> windowScreens{{
    {23,  7, 58, 12, Screen::mainMenu},
    {23,  9, 57, 17, Screen::infoBox},
    {19,  3, 62, 20, Screen::elementBox},
    {22, 10, 58, 14, Screen::warningBox},        // substance not found
    {22, 10, 58, 15, Screen::warningBox},        // a data file missing
    { 5,  4, 64, 22, Screen::substanceList},
    {10, 10, 71, 14, Screen::searchField},
    {19,  7, 61, 15, Screen::criticalErrorBox},
}};
constexpr std::array<const char*, screenCount> screenNames{
    "main menu", "information box", "periodic table", "element box", "warning box",
    "substance list", "search field", "formula", "critical-error box", "other",
};
// clang-format on

// Whether a text is printable UTF-8: every character whole, none a control code.
bool printableUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
        if (length == 0 || lead < 0x20 || lead == 0x7F || at + length > text.size()) return false;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
        }
        at += length;
    }
    return true;
}

}  // namespace

void KeyStreamHost::speak(platform::Utterance utterance) {
    ++utterances;
    if (utterance.text.empty() || !printableUtf8(utterance.text)) ++badUtterances;
}

const char* screenName(Screen screen) { return screenNames[static_cast<std::size_t>(screen)]; }

Screen currentScreen() {
    // On the graphics screens the table runs over the desktop window, the
    // formula with no window at all.
    if (platform::showingGraphics()) return screen::openWindowCount() == 0 ? Screen::formula : Screen::periodicTable;
    const screen::TextWindow* window = screen::innermostWindow();
    if (window == nullptr) return Screen::other;
    for (const WindowScreen& entry : windowScreens) {
        if (window->left == entry.left && window->top == entry.top && window->right == entry.right &&
            window->bottom == entry.bottom)
            return entry.screen;
    }
    return Screen::other;
}

void KeyStreamHost::feed() {
    if (platform::inputQueued()) return;
    ++inputs_;
    if (!next_()) throw RunEnded{streamExhausted};
}

int runProgram(KeyStreamHost& host, const platform::MachineConfig& config, std::span<const std::string> arguments) {
    platform::startMachine(config, host, arguments);
    try {
        app::runElemarium();
    } catch (const RunEnded& ended) {
        return ended.status;
    }
}

}  // namespace storm
