#include "host/pictures/palette_png.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace pictures {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

void flushNothing(png_structp) {}

// Two pixels to a byte, the left one in the high half.
void packRow(const std::uint8_t* pixels, std::size_t width, png_byte* row) {
    const std::size_t pairs = width / 2;
    for (std::size_t i = 0; i < pairs; ++i)
        row[i] = static_cast<png_byte>((pixels[2 * i] << 4) | (pixels[2 * i + 1] & 0x0F));
    if (width % 2 != 0) row[pairs] = static_cast<png_byte>(pixels[width - 1] << 4);
}

}  // namespace

// Measured on the formula screens, the periodic table and text screens
// (bench/picture_bench.cpp): rows of 4-bit pixel values compress best
// unfiltered; level 4 is the cheapest that makes every picture smaller than
// the 24-bit PNGs of libpng's defaults, in a tenth to a twentieth of their time.
PngCompression chosenCompression() { return {4, PNG_FILTER_NONE, Z_DEFAULT_STRATEGY}; }

std::vector<std::uint8_t> encodePalettePng(const IndexedPicture& picture, PngCompression compression) {
    std::vector<std::uint8_t> bytes;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return bytes;
    std::vector<png_byte> row(static_cast<std::size_t>((picture.width + 1) / 2));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return bytes;
    }
    // libpng reports its errors by jumping back here.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        bytes.clear();
        return bytes;
    }
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::array<png_color, 16> palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::uint32_t rgb = picture.palette[i];
        palette[i] = {static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8), static_cast<png_byte>(rgb)};
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_compression_level(png, compression.level);
    png_set_compression_strategy(png, compression.strategy);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, compression.filters);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t width = static_cast<std::size_t>(picture.width);
        packRow(picture.pixels.data() + static_cast<std::size_t>(y) * width, width, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace pictures
