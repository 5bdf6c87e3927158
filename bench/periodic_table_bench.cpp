// Benchmarks of the periodic table: drawing the whole table, one cursor
// move (in block colours and in a coloured table), switching the table's
// edition or its colouring (the whole screen built again), and one
// Enter-to-table-again round trip through the element box (virtual time:
// pauses cost nothing, the key that closes the box is there at once).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "graphics/graphics_driver.h"
#include "graphics/graphics_system.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "ptable/element_box.h"
#include "ptable/element_data.h"
#include "ptable/periodic_table.h"
#include "ptable/table_drawing.h"
#include "ptable/table_frame.h"
#include "ptable/table_records.h"
#include "ptable/table_screen.h"
#include "ptable/table_view.h"
#include "ptable/transitions.h"
#include "screen/display_flags.h"
#include "tests/support/scratch_directory.h"

namespace {

// A host that answers every wait for a key with a press of the space bar.
class KeyAlwaysReadyHost final : public platform::Host {
public:
    void pause(std::uint32_t) override {}
    void waitForInput(platform::Awaited) override { pressSpace(); }
    void pollInput() override { pressSpace(); }
    void sound(platform::SoundEvent) override {}
    [[noreturn]] void endProgram(int) override { std::abort(); }

private:
    static void pressSpace() {
        platform::deliverKey({0x39, ' ', false});
        platform::deliverKey({0x39, ' ', true});
    }
};

void startTableScreen(KeyAlwaysReadyHost& host) {
    platform::startMachine({}, host);
    graphics::resetGraphics();
    graphics::registerGraphicsDriver();
    ptable::buildTableScreen(ptable::entryTexts, 1);
}

void DrawWholeTable(benchmark::State& state) {
    KeyAlwaysReadyHost host;
    startTableScreen(host);
    for (auto _ : state) {
        ptable::drawTable();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DrawWholeTable)->Unit(benchmark::kMicrosecond);

// What the key loop does for one cursor key: the cell left, the cell entered.
void MoveCursorOneCell(benchmark::State& state) {
    KeyAlwaysReadyHost host;
    startTableScreen(host);
    int cell = 1;
    for (auto _ : state) {
        const int next = ptable::cellAfter(ptable::TableEdition::original, cell, ptable::CursorMove::right);
        ptable::drawCell(cell, ptable::CellLook::normal);
        ptable::highlightCell(next);
        cell = next;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MoveCursorOneCell)->Unit(benchmark::kMicrosecond);

// The current directory a scratch one with the bundled element data file,
// while it lives.
class DataFileDirectory {
public:
    DataFileDirectory() {
        std::filesystem::copy_file(std::filesystem::path(ELEMARIUM_DATA_DIR) / ptable::elementDataFileName,
                                   scratch_.path() / ptable::elementDataFileName);
    }

private:
    testing_support::ScratchDirectory scratch_{"bench-table"};
};

// What T does on the table: the other edition, the whole screen built again.
void SwitchTheTable(benchmark::State& state) {
    KeyAlwaysReadyHost host;
    startTableScreen(host);
    ptable::resetPeriodicTable();
    for (auto _ : state) {
        ptable::switchEdition();
        ptable::buildTableScreen(ptable::entryTexts, 1);
        benchmark::ClobberMemory();
    }
    ptable::resetPeriodicTable();
}
BENCHMARK(SwitchTheTable)->Unit(benchmark::kMicrosecond);

// Today's table on the screen, the element data file's records read.
void startTodaysTable(KeyAlwaysReadyHost& host) {
    startTableScreen(host);
    ptable::resetPeriodicTable();
    ptable::switchEdition();
    ptable::readTableRecords();
}

// What C does on today's table, the records read: the next colouring, the
// whole screen built again with its legend.
void SwitchTheColouring(benchmark::State& state) {
    const DataFileDirectory directory;
    KeyAlwaysReadyHost host;
    startTodaysTable(host);
    for (auto _ : state) {
        ptable::nextColouring();
        ptable::buildTableScreen(ptable::entryTexts, 1);
        benchmark::ClobberMemory();
    }
    ptable::resetPeriodicTable();
}
BENCHMARK(SwitchTheColouring)->Unit(benchmark::kMicrosecond);

// A cursor move in today's table coloured by density: as in block colours,
// the cell left and the cell entered.
void MoveCursorInAColouredTable(benchmark::State& state) {
    const DataFileDirectory directory;
    KeyAlwaysReadyHost host;
    startTodaysTable(host);
    // Melting point, boiling point, electronegativity, density.
    for (int press = 0; press < 4; ++press) ptable::nextColouring();
    ptable::buildTableScreen(ptable::entryTexts, 1);
    int cell = 1;
    for (auto _ : state) {
        const int next = ptable::cellAfter(ptable::TableEdition::today, cell, ptable::CursorMove::right);
        ptable::drawCell(cell, ptable::CellLook::normal);
        ptable::highlightCell(next);
        cell = next;
        benchmark::ClobberMemory();
    }
    ptable::resetPeriodicTable();
}
BENCHMARK(MoveCursorInAColouredTable)->Unit(benchmark::kMicrosecond);

// Enter on iron: text mode, the lookup in the bundled data file, the box,
// the key, and the whole table screen built again.
void EnterToTableRoundTrip(benchmark::State& state) {
    const DataFileDirectory directory;
    KeyAlwaysReadyHost host;
    startTableScreen(host);
    screen::setGlyphMode(true);
    for (auto _ : state) {
        ptable::showElementBox(26);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EnterToTableRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
