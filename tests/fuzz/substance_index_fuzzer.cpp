// Any bytes as the substance index file, of any record count and record
// lengths, under the list's keys and the search: the list state stays
// within the list whatever the file holds, nothing overruns, and the
// program ends only through Quit.
//
// Input: one byte giving the number of key bytes that follow (modulo 64)
// and, in its bit 6, the language (Czech, whose list reads the whole file
// and sorts it, when set; English otherwise), the key bytes (each chooses a
// key of the table below), then the file. The run starts with the main
// menu's second entry, the list, in every language.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "host/headless/us_keyboard.h"
#include "language/language.h"
#include "organic/list_state.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/storm/key_stream_host.h"

namespace {

// The list's keys, and what the search field takes; a key byte chooses
// the entry of its value modulo 32.
// clang-format off
constexpr const char* keyTokens[] = {
    "Up", "Down", "PgUp", "PgDn", "Enter", "F7", "Esc", "x",                               //  0
    "a", "b", "c", "e", "i", "l", "n", "o",                                                //  8
    "r", "t", "y", "1", ",", ".", "-", "Space",                                            // 16
    "Backspace", "Dead", "LShift+Dead", "Home", "End", "Ins", "LShift+A", "Del",           // 24
};
// clang-format on
constexpr std::size_t keyCount = std::size(keyTokens);

const std::vector<headless::KeyStroke>& strokes() {
    static const std::vector<headless::KeyStroke> table = fuzzing::strokesOf(keyTokens);
    return table;
}

// Each record of the file at one place of the list.
bool isPermutation(const organic::ShownOrder& order) {
    std::array<bool, organic::substanceCount> shown{};
    for (const std::uint32_t record : order) {
        if (record >= organic::substanceCount || shown[record]) return false;
        shown[record] = true;
    }
    return true;
}

// Whenever the list waits for a key its state describes a place in it.
void checkListState() {
    if (storm::currentScreen() != storm::Screen::substanceList) return;
    const organic::ListState& list = organic::listState();
    if (!isPermutation(list.shownOrder)) std::abort();
    if (list.cursorPlace > organic::lastPlace) std::abort();
    if (list.cursorRow < 1 || list.cursorRow > organic::listRows) std::abort();
    if (list.cursorPlace + 1 < static_cast<std::uint32_t>(list.cursorRow)) std::abort();
    if (!list.file.isOpen()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::enterScratchDirectory();
    strokes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t keyBytes = std::min<std::size_t>(data[0] % 64, size - 1);
    language::chooseLanguage((data[0] & 0x40) != 0 ? "cs" : "en");
    const std::span<const std::uint8_t> keys(data + 1, keyBytes);
    fuzzing::writeFile("vzorceus.ndx", std::span(data + 1 + keyBytes, size - 1 - keyBytes));

    static const std::vector<headless::KeyStroke> toTheList = fuzzing::strokesOf(std::array{"Down", "Enter"});
    std::size_t started = 0;
    std::size_t next = 0;
    storm::KeyStreamHost host([&] {
        checkListState();
        if (started < toTheList.size()) {
            headless::deliverStroke(toTheList[started++]);
            return true;
        }
        if (next >= keys.size()) return false;
        headless::deliverStroke(strokes()[keys[next++] % keyCount]);
        return true;
    });
    // The stream's end, or Quit once Esc has closed the list.
    const int status = storm::runProgram(host, {}, {});
    if (status != storm::streamExhausted && status != 0) std::abort();
    return 0;
}
