/*
 * Finds the built-in glyph set of the given height among 16, 14 and 8; any other height gets the
 * 16-line set.
 */
#include "platform/glyph_set.h"

#include "platform/codepage.h"
#include "platform/standard_glyphs.h"

namespace platform {

namespace {

const GlyphSet sets[] = {
    {16, standardGlyphs16, &codePage437},
    {14, standardGlyphs14, &codePage437},
    {8, standardGlyphs8, &codePage437},
};

}  // namespace

const GlyphSet& standardGlyphSet(int height) {
    for (const GlyphSet& set : sets) {
        if (set.height == height) return set;
    }
    return sets[0];
}

}  // namespace platform
