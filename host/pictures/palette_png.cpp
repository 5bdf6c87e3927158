#include "host/pictures/palette_png.h"

#include <libdeflate.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace pictures {

namespace {

// The eight bytes every PNG file starts with.
constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// IHDR's fields after the size and the bits per pixel: colour type 3
// (palette), deflate, adaptive filtering (each row says its filter), no
// interlace.
constexpr std::array<std::uint8_t, 4> headerFields{3, 0, 0, 0};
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

// The image data before compression, each row its filter byte and its
// pixels packed, and the colour of each stored value.
struct ImageData {
    int bitsPerPixel = 4;
    std::vector<std::uint8_t> rows;
    std::vector<std::uint32_t> colours;
};

std::size_t rowBytes(std::size_t width, int bitsPerPixel) {
    return 1 + (width * static_cast<std::size_t>(bitsPerPixel) + 7) / 8;
}

// Two pixels to a byte, the left one in the high half.
void packRow4(const std::uint8_t* pixels, std::size_t width, std::uint8_t* row) {
    const std::size_t pairs = width / 2;
    for (std::size_t i = 0; i < pairs; ++i)
        row[i] = static_cast<std::uint8_t>((pixels[2 * i] << 4) | (pixels[2 * i + 1] & 0x0F));
    if (width % 2 != 0) row[pairs] = static_cast<std::uint8_t>(pixels[width - 1] << 4);
}

ImageData fourBitsAPixel(const IndexedPicture& picture) {
    const auto width = static_cast<std::size_t>(picture.width);
    const std::size_t bytes = rowBytes(width, 4);
    ImageData data{4,
                   std::vector<std::uint8_t>(bytes * static_cast<std::size_t>(picture.height)),
                   {picture.palette.begin(), picture.palette.end()}};
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
        data.rows[y * bytes] = unfiltered;
        packRow4(picture.pixels.data() + y * width, width, &data.rows[y * bytes + 1]);
    }
    return data;
}

// Eight pixels are read as one word, the first pixel in the lowest byte.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t eachByte = 0x0101010101010101;
constexpr std::uint64_t lowSevenBits = 0x7F7F7F7F7F7F7F7F;
// Multiplying bytes of 0 or 1 by this gathers them into the highest byte,
// the lowest byte's in its highest bit.
constexpr std::uint64_t gatherBits = 0x8040201008040201;

std::uint64_t eightPixels(const std::uint8_t* pixels) {
    std::uint64_t word = 0;
    std::memcpy(&word, pixels, sizeof word);
    return word;
}

// 0x80 in each byte of `word` that is not zero, 0 in the others.
std::uint64_t nonZeroBytes(std::uint64_t word) {
    return (((word & lowSevenBits) + lowSevenBits) | word) & ~lowSevenBits;
}

// Packs a picture of at most two pixel values (every formula) a bit a
// pixel, the left one in the highest bit: 0 where the pixel has the value of
// the picture's first, 1 where it has the other. A quarter of the data to
// compress, and one pass: eight pixels at a time, a group all of the first
// value costs one comparison. Nothing when a third value turns up.
std::optional<ImageData> oneBitAPixel(const IndexedPicture& picture) {
    const auto width = static_cast<std::size_t>(picture.width);
    const std::size_t bytes = rowBytes(width, 1);
    const std::uint8_t low = picture.pixels[0];
    const std::uint64_t lows = low * eachByte;
    int ink = -1;  // the other value, once seen
    std::uint64_t inks = 0;
    // Whether `value` is the other value; the first that is not `low` becomes it.
    const auto isInk = [&](std::uint8_t value) {
        if (ink < 0) {
            ink = value;
            inks = value * eachByte;
        }
        return value == ink;
    };

    ImageData data{1, std::vector<std::uint8_t>(bytes * static_cast<std::size_t>(picture.height)), {}};
    for (std::size_t y = 0; y < static_cast<std::size_t>(picture.height); ++y) {
        const std::uint8_t* pixels = picture.pixels.data() + y * width;
        std::uint8_t* row = &data.rows[y * bytes];
        row[0] = unfiltered;
        std::size_t x = 0;
        for (; x + 8 <= width; x += 8) {
            const std::uint64_t word = eightPixels(pixels + x);
            const std::uint64_t notLow = nonZeroBytes(word ^ lows);
            std::uint8_t bits = 0;
            if (notLow != 0) {
                if (!isInk(pixels[x + static_cast<std::size_t>(std::countr_zero(notLow)) / 8])) return std::nullopt;
                const std::uint64_t inkBytes = (notLow >> 7) * 0xFF;
                if (word != ((lows & ~inkBytes) | (inks & inkBytes))) return std::nullopt;
                bits = static_cast<std::uint8_t>(((notLow >> 7) * gatherBits) >> 56);
            }
            row[1 + x / 8] = bits;
        }
        for (; x < width; ++x) {
            if (pixels[x] == low) continue;
            if (!isInk(pixels[x])) return std::nullopt;
            row[1 + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    data.colours.push_back(picture.palette[low & 0x0F]);
    if (ink >= 0) data.colours.push_back(picture.palette[static_cast<std::size_t>(ink & 0x0F)]);
    return data;
}

struct CompressorFreer {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// The image data compressed as one zlib stream onto the end of `out`; false
// when it could not be.
bool appendImageData(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& rows,
                     PngCompression compression) {
    const std::unique_ptr<libdeflate_compressor, CompressorFreer> compressor(
        libdeflate_alloc_compressor(compression.level));
    if (!compressor) return false;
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
    std::optional<ImageData> data = oneBitAPixel(picture);
    if (!data) data = fourBitsAPixel(picture);
    out.assign(pngSignature.begin(), pngSignature.end());

    std::size_t chunk = startChunk(out, "IHDR");
    appendWord(out, static_cast<std::uint32_t>(picture.width));
    appendWord(out, static_cast<std::uint32_t>(picture.height));
    out.push_back(static_cast<std::uint8_t>(data->bitsPerPixel));
    out.insert(out.end(), headerFields.begin(), headerFields.end());
    endChunk(out, chunk);

    chunk = startChunk(out, "PLTE");
    for (const std::uint32_t rgb : data->colours) {
        for (const int shift : {16, 8, 0}) out.push_back(static_cast<std::uint8_t>(rgb >> shift));
    }
    endChunk(out, chunk);

    chunk = startChunk(out, "IDAT");
    if (!appendImageData(out, data->rows, compression)) return {};
    endChunk(out, chunk);

    endChunk(out, startChunk(out, "IEND"));
    return out;
}

}  // namespace pictures
