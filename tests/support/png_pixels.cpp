/*
 * Decodes a PNG file or byte buffer with libpng's simplified API. Both entry points begin a read
 * and pass the image to finishRead. If beginning or finishing failed, finishRead frees the image
 * and returns nullopt; otherwise it packs each pixel into 0xRRGGBB.
 */
#include "tests/support/png_pixels.h"

#include <png.h>

namespace testing_support {

namespace {

std::optional<RgbPicture> finishRead(png_image& image) {
    if (PNG_IMAGE_FAILED(image)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Asking for PNG_FORMAT_RGB makes libpng convert any colour type to three bytes per pixel, so
    // bytes 0x12, 0x34, 0x56 pack to 0x123456.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    RgbPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(rgb.size() / 3);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
    return picture;
}

}  // namespace

std::optional<RgbPicture> decodePngFile(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_file(&image, path.c_str());
    return finishRead(image);
}

std::optional<RgbPicture> decodePngBytes(const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    return finishRead(image);
}

}  // namespace testing_support
