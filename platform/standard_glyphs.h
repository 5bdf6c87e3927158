#pragma once
// The display adapter's built-in glyphs (code page 437), taken at build time
// from packaged VGA console fonts (tools/standard_glyphs.cpp).

#include <array>
#include <cstdint>

namespace platform {

inline constexpr std::array<std::uint8_t, 256 * 16> standardGlyphs16{
#include "platform/standard_glyphs_16.inc"
};
inline constexpr std::array<std::uint8_t, 256 * 14> standardGlyphs14{
#include "platform/standard_glyphs_14.inc"
};
inline constexpr std::array<std::uint8_t, 256 * 8> standardGlyphs8{
#include "platform/standard_glyphs_8.inc"
};

}  // namespace platform
