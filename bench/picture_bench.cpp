// Benchmarks of the pictures the hosts write: encoding a screen as a palette
// PNG at each compression setting (the size of the file in the counter
// "bytes"), beside the 24-bit PNG that the pictures used to be, and the SVG
// of a formula screen.

#include <benchmark/benchmark.h>
#include <png.h>

#include <functional>
#include <vector>

#include "bench/idle_host.h"
#include "formula/catalogue.h"
#include "formula/draw_formula.h"
#include "graphics/graphics_driver.h"
#include "graphics/graphics_system.h"
#include "host/pictures/palette_png.h"
#include "host/pictures/svg_picture.h"
#include "platform/machine.h"
#include "platform/text_console.h"
#include "ptable/table_drawing.h"
#include "ptable/table_screen.h"

namespace {

bench_support::IdleHost host;

void showCaffeine() {
    platform::startMachine({}, host);
    graphics::resetGraphics();
    graphics::registerGraphicsDriver();
    graphics::startGraphics(graphics::DriverRequest::vga);
    formula::prepareFormulaScreen();
    formula::drawFormula(*formula::drawingTitled("CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE"));
}

void showPeriodicTable() {
    platform::startMachine({}, host);
    graphics::resetGraphics();
    graphics::registerGraphicsDriver();
    ptable::buildTableScreen(ptable::entryTexts, 1);
}

// A text screen of varied characters in the list window's colours.
void showTextScreen() {
    platform::startMachine({}, host);
    for (int row = 0; row < platform::textRows; ++row)
        for (int column = 0; column < platform::textColumns; ++column)
            platform::writeCell({column, row}, {static_cast<std::uint8_t>('A' + (column + row) % 26), 0x1F});
}

void EncodePalettePng(benchmark::State& state, const std::function<void()>& show) {
    show();
    const pictures::IndexedPicture picture = pictures::pictureOfDisplay({});
    const pictures::PngCompression compression{static_cast<int>(state.range(0))};
    std::size_t bytes = 0;
    for (auto _ : state) bytes = pictures::encodePalettePng(picture, compression).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}

void compressionSettings(benchmark::internal::Benchmark* benchmark) {
    for (const int level : {1, 3, 4, 5, 6, 7, 9}) benchmark->Arg(level);
    benchmark->ArgName("level")->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(EncodePalettePng, caffeine, showCaffeine)->Apply(compressionSettings);
BENCHMARK_CAPTURE(EncodePalettePng, periodic_table, showPeriodicTable)->Apply(compressionSettings);
BENCHMARK_CAPTURE(EncodePalettePng, text_screen, showTextScreen)->Apply(compressionSettings);

// The whole picture as the hosts write it: the display turned into pixel
// values, then the PNG at the chosen setting.
void DisplayToPalettePng(benchmark::State& state, const std::function<void()>& show) {
    show();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = pictures::encodePalettePng(pictures::pictureOfDisplay({})).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(DisplayToPalettePng, caffeine, showCaffeine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisplayToPalettePng, periodic_table, showPeriodicTable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisplayToPalettePng, text_screen, showTextScreen)->Unit(benchmark::kMicrosecond);

// The 24-bit PNG of libpng's simplified writer at its defaults, which the
// pictures were before: the figures the palette PNG is measured against.
void DisplayToRgbPng(benchmark::State& state, const std::function<void()>& show) {
    show();
    const platform::DisplaySize size = platform::displaySize();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width * size.height));
        platform::renderDisplay(pixels, {});
        std::vector<png_byte> rgb;
        rgb.reserve(pixels.size() * 3);
        for (const std::uint32_t p : pixels) {
            rgb.push_back(static_cast<png_byte>(p >> 16));
            rgb.push_back(static_cast<png_byte>(p >> 8));
            rgb.push_back(static_cast<png_byte>(p));
        }
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(size.width);
        image.height = static_cast<png_uint_32>(size.height);
        image.format = PNG_FORMAT_RGB;
        png_alloc_size_t length = 0;
        png_image_write_get_memory_size(image, length, 0, rgb.data(), 0, nullptr);
        std::vector<png_byte> file(length);
        png_image_write_to_memory(&image, file.data(), &length, 0, rgb.data(), 0, nullptr);
        png_image_free(&image);
        bytes = length;
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(DisplayToRgbPng, caffeine, showCaffeine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisplayToRgbPng, periodic_table, showPeriodicTable)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DisplayToRgbPng, text_screen, showTextScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
