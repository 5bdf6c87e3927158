#include "platform/glyph_set.h"

#include "platform/codepage.h"

namespace platform {

namespace {

// The display adapter's built-in glyphs, taken at build time from a packaged
// VGA console font (see tools/standard_glyphs.cpp).
constexpr std::array<std::uint8_t, 256 * 16> standard16{
#include "platform/standard_glyphs_16.inc"
};
constexpr std::array<std::uint8_t, 256 * 14> standard14{
#include "platform/standard_glyphs_14.inc"
};
constexpr std::array<std::uint8_t, 256 * 8> standard8{
#include "platform/standard_glyphs_8.inc"
};

const GlyphSet sets[] = {
    {16, standard16, &codePage437},
    {14, standard14, &codePage437},
    {8, standard8, &codePage437},
};

}  // namespace

const GlyphSet& standardGlyphSet(int height) {
    for (const GlyphSet& set : sets) {
        if (set.height == height) return set;
    }
    return sets[0];
}

}  // namespace platform
