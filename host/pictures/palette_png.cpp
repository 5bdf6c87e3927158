#include "host/pictures/palette_png.h"

#include <libdeflate.h>

#include <array>
#include <memory>
#include <string_view>

namespace pictures {

namespace {

// The eight bytes every PNG file starts with.
constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// IHDR's fields after the size: 4 bits per pixel, colour type 3 (palette),
// deflate, adaptive filtering (each row says its filter), no interlace.
constexpr std::array<std::uint8_t, 5> headerFields{4, 3, 0, 0, 0};
// The filter byte each row starts with: none.
constexpr std::uint8_t unfiltered = 0;

void appendWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(word >> shift));
}

// Starts a chunk at the end of `out`: room for its length, then its type;
// its data follows. Returns where the type starts.
std::size_t startChunk(std::vector<std::uint8_t>& out, std::string_view type) {
    appendWord(out, 0);
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    return start;
}

// Ends the chunk whose type starts at `start`, its data being the rest of
// `out`: its length goes before the type, the CRC-32 of type and data after.
void endChunk(std::vector<std::uint8_t>& out, std::size_t start) {
    const std::size_t length = out.size() - start - 4;
    for (std::size_t i = 0; i < 4; ++i) out[start - 4 + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    appendWord(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

// Two pixels to a byte, the left one in the high half.
void packRow(const std::uint8_t* pixels, std::size_t width, std::uint8_t* row) {
    const std::size_t pairs = width / 2;
    for (std::size_t i = 0; i < pairs; ++i)
        row[i] = static_cast<std::uint8_t>((pixels[2 * i] << 4) | (pixels[2 * i + 1] & 0x0F));
    if (width % 2 != 0) row[pairs] = static_cast<std::uint8_t>(pixels[width - 1] << 4);
}

// The image data before compression: each row its filter byte and its
// pixels packed.
std::vector<std::uint8_t> packedRows(const IndexedPicture& picture) {
    const auto width = static_cast<std::size_t>(picture.width);
    const std::size_t rowBytes = 1 + (width + 1) / 2;
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(picture.height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
        rows[y * rowBytes] = unfiltered;
        packRow(picture.pixels.data() + y * width, width, &rows[y * rowBytes + 1]);
    }
    return rows;
}

struct CompressorFreer {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// The image data compressed as one zlib stream onto the end of `out`; false
// when it could not be.
bool appendImageData(std::vector<std::uint8_t>& out, const IndexedPicture& picture, PngCompression compression) {
    const std::unique_ptr<libdeflate_compressor, CompressorFreer> compressor(
        libdeflate_alloc_compressor(compression.level));
    if (!compressor) return false;
    const std::vector<std::uint8_t> rows = packedRows(picture);
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rows.size());
    // Only the few pages the compressed data takes are ever touched.
    const std::unique_ptr<std::uint8_t[]> compressed = std::make_unique_for_overwrite<std::uint8_t[]>(bound);
    const std::size_t length =
        libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), compressed.get(), bound);
    out.insert(out.end(), compressed.get(), compressed.get() + length);
    return length > 0;
}

}  // namespace

// Measured on the formula screens, the periodic table and text screens
// (bench/picture_bench.cpp): rows of 4-bit pixel values compress best
// unfiltered; level 6 makes every picture of the program's screens smaller
// than zlib's level 4, which wrote them before, in less time on all but the
// periodic table, and far smaller than the 24-bit PNGs of libpng's defaults.
PngCompression chosenCompression() { return {6}; }

std::vector<std::uint8_t> encodePalettePng(const IndexedPicture& picture, PngCompression compression) {
    std::vector<std::uint8_t> out;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return out;
    out.assign(pngSignature.begin(), pngSignature.end());

    std::size_t chunk = startChunk(out, "IHDR");
    appendWord(out, static_cast<std::uint32_t>(picture.width));
    appendWord(out, static_cast<std::uint32_t>(picture.height));
    out.insert(out.end(), headerFields.begin(), headerFields.end());
    endChunk(out, chunk);

    chunk = startChunk(out, "PLTE");
    for (const std::uint32_t rgb : picture.palette) {
        for (const int shift : {16, 8, 0}) out.push_back(static_cast<std::uint8_t>(rgb >> shift));
    }
    endChunk(out, chunk);

    chunk = startChunk(out, "IDAT");
    if (!appendImageData(out, picture, compression)) return {};
    endChunk(out, chunk);

    endChunk(out, startChunk(out, "IEND"));
    return out;
}

}  // namespace pictures
