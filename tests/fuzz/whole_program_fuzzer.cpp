// The whole program under a random key stream, on the virtual PC in virtual
// time, with the bundled data files: every screen is reachable (menu, table,
// element box, list, search field, formula, the boxes), device faults strike
// file operations now and then, and keys are typed ahead in bursts.
//
// Input: the first byte chooses the display (bit 0 the plain display "-",
// bit 1 a monochrome display, bits 2-4 = 7 an EGA and 6 a CGA adapter, any
// other value VGA). Each later byte is one thing the user does:
//   0x00-0xDF  a key of the table below (byte modulo its size)
//   0xE0-0xEF  the next (byte & 15) + 2 bytes' keys typed at once
//   0xF0-0xFF  a device fault for the next open (bits 0-1 = 0), read (1)
//              or seek (2, 3); the byte after it gives the code (low four
//              bits), the printer (bit 4) and the operation it strikes
//              (bits 5-6, counted from 1)

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "host/headless/us_keyboard.h"
#include "platform/text_file.h"
#include "screen/text_window.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/storm/key_stream_host.h"

namespace {

// clang-format off
constexpr const char* keyTokens[] = {
    "Up", "Down", "Left", "Right", "PgUp", "PgDn", "Home", "End",
    "Enter", "Esc", "F7", "Ins", "Del", "Backspace", "Tab", "Space",
    "p", "f", "i", "q", "o", "z", "a", "c",
    "e", "n", "x", "1", ",", ".", "-", "0",
    "LShift+P", "LShift+F", "LShift+I", "LShift+O", "LShift+Z", "LShift+A", "LShift+1", "RShift+1",
    "Dead", "LShift+Dead", "Ctrl+N", "Ctrl+Y", "Ctrl+E", "Ctrl+X", "Alt+F", "F1",
    "F10", "y", "t", "r", "l", "m", "b", "h",
    "Up", "Down", "Enter", "Esc", "Right", "Left", "Enter", "Esc",  // the keys every screen uses, twice
};
// clang-format on
constexpr std::size_t keyCount = std::size(keyTokens);

const std::vector<headless::KeyStroke>& strokes() {
    static const std::vector<headless::KeyStroke> table = fuzzing::strokesOf(keyTokens);
    return table;
}

class Stream {
public:
    explicit Stream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool next() {
        if (at_ >= bytes_.size()) return false;
        const std::uint8_t byte = bytes_[at_++];
        if (byte >= 0xF0) {
            injectFault(byte);
        } else if (byte >= 0xE0) {
            const std::size_t burst = (byte & 0x0Fu) + 2u;
            for (std::size_t i = 0; i < burst && at_ < bytes_.size(); ++i) type(bytes_[at_++]);
        } else {
            type(byte);
        }
        return true;
    }

private:
    static void type(std::uint8_t byte) { headless::deliverStroke(strokes()[byte % keyCount]); }

    void injectFault(std::uint8_t byte) {
        const std::uint8_t detail = at_ < bytes_.size() ? bytes_[at_++] : 0;
        const auto operation = static_cast<platform::FileOperation>(std::min(byte & 0x03, 2));
        platform::DeviceFault fault;
        fault.code = detail & 0x0F;
        fault.notDisk = (detail & 0x10) != 0;
        fault.drive = 2;
        platform::injectDeviceFault(operation, fault, 1u + ((detail >> 5) & 0x03u));
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::enterScratchDirectory();
    fuzzing::copyBundledDataFiles();
    strokes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    platform::MachineConfig config;
    config.monoDisplay = (data[0] & 0x02) != 0;
    const int adapter = (data[0] >> 2) & 0x07;
    config.adapter = adapter == 7   ? platform::Adapter::ega
                     : adapter == 6 ? platform::Adapter::cga
                                    : platform::Adapter::vga;
    std::vector<std::string> arguments;
    if ((data[0] & 0x01) != 0) arguments.emplace_back("-");

    Stream stream(std::span(data + 1, size - 1));
    storm::KeyStreamHost host([&stream] {
        // Back at the main menu, only the desktop lies under the menu.
        if (storm::currentScreen() == storm::Screen::mainMenu && screen::openWindowCount() != 2) std::abort();
        return stream.next();
    });
    const int status = storm::runProgram(host, config, arguments);
    // Quit, the stream's end, or the table's and formula's refusal without VGA.
    const bool withoutVga = config.adapter != platform::Adapter::vga && status == 1;
    if (status != 0 && status != storm::streamExhausted && !withoutVga) std::abort();
    return 0;
}
