// The desktop host's scaling of one whole PC screen into the window's box:
// the text screen (640x400) and the graphics screen (640x480) into the
// default window, twice its size and a full-HD screen's 4:3 box.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "host/sdl/letterbox.h"
#include "host/sdl/scale.h"

namespace {

void scaleWholeScreen(benchmark::State& state) {
    const int pictureHeight = static_cast<int>(state.range(0));
    const int windowWidth = static_cast<int>(state.range(1));
    const int windowHeight = windowWidth * 3 / 4;
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(640 * pictureHeight));
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = (i % 7 < 3) ? 0xAAAAAAu : 0x0000AAu;
    std::vector<std::uint32_t> window(static_cast<std::size_t>(windowWidth * windowHeight));
    const sdl::Box box = sdl::letterbox(windowWidth, windowHeight);
    for (auto _ : state) {
        sdl::scaleRows({picture, 640, pictureHeight}, {window.data(), windowWidth}, box, {0, box.height});
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(scaleWholeScreen)
    ->ArgNames({"screen", "window"})
    ->Args({400, 640})
    ->Args({400, 1280})
    ->Args({400, 1440})
    ->Args({480, 1280})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
