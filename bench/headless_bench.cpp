// Benchmarks of the virtual PC and the headless host.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/idle_host.h"
#include "platform/display_render.h"
#include "platform/machine.h"
#include "platform/text_console.h"
#include "tests/support/spawn.h"

namespace {

// A whole run of the headless host with an empty key script: start, first
// screen, final snapshot, exit.
void HeadlessRunWithEmptyScript(benchmark::State& state) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("elemarium-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    const std::vector<std::string> argv{ELEMARIUM_HEADLESS_PATH, "--cwd", directory.string(), "--keys", ""};
    const std::string log = (directory / "log.txt").string();
    for (auto _ : state) {
        if (testing_support::runProgram(argv, log, log) != 0) state.SkipWithError("the headless run failed");
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(HeadlessRunWithEmptyScript)->Unit(benchmark::kMillisecond);

// Turning the 80x25 text screen into pixels, which the desktop host does for
// every frame it presents.
void RenderTextScreen(benchmark::State& state) {
    bench_support::IdleHost host;
    platform::startMachine({}, host);
    for (int row = 0; row < platform::textRows; ++row)
        for (int column = 0; column < platform::textColumns; ++column)
            platform::writeCell({column, row}, {static_cast<std::uint8_t>(column + row), 0x1F});
    const platform::DisplaySize size = platform::displaySize();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width * size.height));
    for (auto _ : state) {
        platform::renderDisplay(pixels, {});
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(RenderTextScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
