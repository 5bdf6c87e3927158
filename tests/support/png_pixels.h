#pragma once
// Reads a PNG file back as 0xRRGGBB pixels, whatever its colour type.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

std::optional<RgbPicture> decodePngFile(const std::string& path);
std::optional<RgbPicture> decodePngBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace testing_support
