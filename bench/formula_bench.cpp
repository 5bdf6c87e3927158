// Benchmarks of the formula screen: drawing one structural formula into the
// framebuffer, and one Enter-to-formula-to-list round trip through the
// headless host (virtual time: pauses cost nothing, the key that closes the
// formula is there at once).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/idle_host.h"
#include "formula/catalogue.h"
#include "formula/draw_formula.h"
#include "graphics/graphics_driver.h"
#include "graphics/graphics_system.h"
#include "organic/substance_index.h"
#include "platform/graphics_screen.h"
#include "platform/machine.h"
#include "tests/support/spawn.h"

namespace {

// One formula screen as showFormula makes it, without the list around it:
// a fresh start of graphics (the framebuffer cleared), the screen prepared,
// then every ring, line, label and the title of the drawing.
void DrawFormula(benchmark::State& state, const char* title) {
    bench_support::IdleHost host;
    platform::startMachine({}, host);
    graphics::resetGraphics();
    graphics::registerGraphicsDriver();
    const formula::FormulaDrawing* drawing = formula::drawingTitled(title);
    if (drawing == nullptr) {
        state.SkipWithError("no drawing has this title");
        return;
    }
    for (auto _ : state) {
        if (graphics::startGraphics(graphics::DriverRequest::vga).error != graphics::GraphicsError::none) {
            state.SkipWithError("graphics did not start");
            break;
        }
        formula::prepareFormulaScreen();
        formula::drawFormula(*drawing);
        benchmark::DoNotOptimize(platform::framebuffer().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(DrawFormula, caffeine, "CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFormula, morphine, "MORPHINE")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFormula, reserpine, "RESERPINE")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFormula, strychnine, "STRYCHNINE")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFormula, benzene, "BENZENE")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawFormula, 2_propanol, "2-PROPANOL")->Unit(benchmark::kMicrosecond);

// The part of every DrawFormula above that does not depend on the drawing:
// starting graphics (clearing the 640x480 framebuffer) and preparing the screen.
void StartFormulaScreen(benchmark::State& state) {
    bench_support::IdleHost host;
    platform::startMachine({}, host);
    graphics::resetGraphics();
    graphics::registerGraphicsDriver();
    for (auto _ : state) {
        graphics::startGraphics(graphics::DriverRequest::vga);
        formula::prepareFormulaScreen();
        benchmark::DoNotOptimize(platform::framebuffer().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(StartFormulaScreen)->Unit(benchmark::kMicrosecond);

enum class Snapshots { none, png, pngAndSvg };

// A whole run of the headless host with the substance index in its
// directory and the given key script; with snapshots, written into a folder
// (each snap of the script and the final screen).
void HeadlessRun(benchmark::State& state, const char* keys, Snapshots snapshots) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("elemarium-formula-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    std::filesystem::copy_file(std::filesystem::path(ELEMARIUM_DATA_DIR) / organic::substanceIndexFileName,
                               directory / organic::substanceIndexFileName,
                               std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> argv{ELEMARIUM_HEADLESS_PATH, "--cwd", directory.string(), "--keys", keys};
    if (snapshots != Snapshots::none) argv.insert(argv.begin() + 1, {"--out", (directory / "out").string()});
    if (snapshots == Snapshots::pngAndSvg) argv.insert(argv.begin() + 1, "--svg");
    const std::string log = (directory / "log.txt").string();
    for (auto _ : state) {
        if (testing_support::runProgram(argv, log, log) != 0) state.SkipWithError("the headless run failed");
    }
    std::filesystem::remove_all(directory);
}
// Into the list, Enter on the first record (its formula), a key back to the
// list, then out of the list and the main menu.
BENCHMARK_CAPTURE(HeadlessRun, formula_round_trip, "f Enter x Esc Esc", Snapshots::none)->Unit(benchmark::kMillisecond);
// The same run without the formula: what the round trip above costs is the
// difference between the two.
BENCHMARK_CAPTURE(HeadlessRun, list_only, "f Esc Esc", Snapshots::none)->Unit(benchmark::kMillisecond);

// Caffeine's formula found by the search and left on the screen: the run
// ends there, writing its picture or nothing.
constexpr const char* caffeineKeys = "f F7 \"caf\" Enter Enter";
BENCHMARK_CAPTURE(HeadlessRun, caffeine_no_picture, caffeineKeys, Snapshots::none)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessRun, caffeine_png, caffeineKeys, Snapshots::png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessRun, caffeine_png_svg, caffeineKeys, Snapshots::pngAndSvg)->Unit(benchmark::kMillisecond);

// Every formula of the index in turn, a snapshot of each.
const std::string tourKeys = [] {
    std::string keys = "f";
    for (int record = 0; record < 179; ++record) keys += " Enter snap x Down";
    return keys;
}();
BENCHMARK_CAPTURE(HeadlessRun, tour_no_pictures, tourKeys.c_str(), Snapshots::none)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessRun, tour_png, tourKeys.c_str(), Snapshots::png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessRun, tour_png_svg, tourKeys.c_str(), Snapshots::pngAndSvg)->Unit(benchmark::kMillisecond);

}  // namespace
