#pragma once
// A set of 256 text-mode glyphs, 8 pixels wide, as a display adapter loads
// them: one byte per pixel row from the top, bit 7 the leftmost pixel.

#include <array>
#include <cstdint>
#include <span>

namespace platform {

struct GlyphSet {
    int height = 16;                                     // pixel rows per glyph: 8, 14 or 16
    std::span<const std::uint8_t> bitmaps;               // 256 * height bytes
    const std::array<char32_t, 256>* unicode = nullptr;  // what each code shows, for text dumps

    std::span<const std::uint8_t> glyph(std::uint8_t code) const {
        return bitmaps.subspan(static_cast<std::size_t>(code) * height, height);
    }
};

// The adapter's built-in set (code page 437) of the given height: 8, 14 or 16.
const GlyphSet& standardGlyphSet(int height);

}  // namespace platform
