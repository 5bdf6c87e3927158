// Any bytes as the element data file, any atomic number: the lookup reads
// every line without overrunning a slot and fills the record only from the
// line whose number matches; for a number of the table the element box then
// shows whatever it found and gives the table screen back.
//
// Input: two bytes of atomic number (little-endian, signed), then the file.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "app/program_state.h"
#include "graphics/graphics_driver.h"
#include "graphics/graphics_system.h"
#include "host/headless/us_keyboard.h"
#include "platform/scan_codes.h"
#include "platform/text_file.h"
#include "ptable/element_box.h"
#include "ptable/element_data.h"
#include "ptable/table_cells.h"
#include "screen/critical_error_box.h"
#include "screen/text_window.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/storm/key_stream_host.h"

namespace {

namespace scanCode = platform::scanCode;

// Every slot still holds a terminator inside itself.
void checkTerminated(ptable::ElementRecord& record) {
    for (const std::span<char> slot : ptable::recordSlots(record)) {
        if (std::memchr(slot.data(), '\0', slot.size()) == nullptr) std::abort();
    }
}

struct Lookup {
    bool found = false;
    ptable::ElementRecord record;
};

// The lookup over the whole file into a record whose slots are full of `mark`.
Lookup lookUp(int atomicNumber, char mark) {
    platform::TextFile file = platform::openTextFile(ptable::elementDataFileName);
    if (!file.isOpen()) std::abort();
    Lookup lookup;
    for (const std::span<char> slot : ptable::recordSlots(lookup.record)) {
        std::memset(slot.data(), mark, slot.size() - 1);
        slot.back() = '\0';
    }
    lookup.found = ptable::lookUpElement(file, atomicNumber, lookup.record);
    checkTerminated(lookup.record);
    return lookup;
}

// Twice, into records holding different texts before: a match fills the
// slots from its line alone, and without one the slots keep what they held.
void lookUpAlone(int atomicNumber) {
    Lookup first = lookUp(atomicNumber, '#');
    Lookup second = lookUp(atomicNumber, '%');
    if (first.found != second.found) std::abort();
    const auto firstSlots = ptable::recordSlots(first.record);
    const auto secondSlots = ptable::recordSlots(second.record);
    for (std::size_t i = 1; i < firstSlots.size(); ++i) {
        const bool same = std::strcmp(firstSlots[i].data(), secondSlots[i].data()) == 0;
        if (first.found != same) std::abort();
    }
}

// The element box as Enter in the table shows it, closed by one key.
void elementBox(int atomicNumber) {
    bool keyGiven = false;
    storm::KeyStreamHost host([&keyGiven] {
        if (keyGiven) return false;
        headless::deliverStroke(headless::KeyStroke{scanCode::enter});  // Enter closes the box
        keyGiven = true;
        return true;
    });
    platform::startMachine({}, host);
    app::resetProgramState();
    screen::installCriticalErrorHandler();
    if (!graphics::registerGraphicsDriver()) std::abort();
    try {
        ptable::showElementBox(atomicNumber);
    } catch (const storm::RunEnded&) {
        std::abort();  // the box must have taken its key and given the table back
    }
    if (screen::openWindowCount() != 0 || !graphics::graphicsStarted()) std::abort();
    ptable::ElementRecord shown = ptable::elementRecord();
    checkTerminated(shown);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::enterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int atomicNumber = static_cast<std::int16_t>(data[0] | data[1] << 8);
    fuzzing::writeFile(ptable::elementDataFileName, std::span(data + 2, size - 2));
    lookUpAlone(atomicNumber);
    // The table calls the box for its own cells only.
    if (atomicNumber >= 1 && atomicNumber <= ptable::highestAtomicNumber) elementBox(atomicNumber);
    return 0;
}
