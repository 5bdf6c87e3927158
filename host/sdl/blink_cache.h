#pragma once
// The picture rows that blinking changes, kept for each blink phase of the
// display's present contents, so that a blink flip costs scaling those rows
// instead of a render of the whole display.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/sdl/letterbox.h"
#include "platform/display_render.h"

namespace sdl {

class BlinkCache {
public:
    // Starts over for new display contents (`version`, from displayVersion)
    // rendered `width` pixels to a row, whose blinking changes the picture
    // rows `band`. A band of more than a quarter of the rows is not kept: the
    // memory would outweigh the renders saved.
    void reset(std::uint64_t version, RowRange band, int width, int height);
    // Keeps the band of a whole picture rendered in `phase` from the contents `version`.
    void keep(std::uint64_t version, platform::BlinkPhase phase, std::span<const std::uint32_t> picture);
    // The kept band of `phase` (the picture rows band()); empty when not kept.
    std::span<const std::uint32_t> kept(std::uint64_t version, platform::BlinkPhase phase) const;
    RowRange band() const { return band_; }

private:
    static std::size_t slot(platform::BlinkPhase phase) {
        return (phase.cursorOn ? 2u : 0u) + (phase.blinkingOn ? 1u : 0u);
    }

    std::uint64_t version_ = 0;
    bool active_ = false;
    RowRange band_;
    int width_ = 0;
    std::array<std::vector<std::uint32_t>, 4> kept_;  // by slot(); empty: not kept
};

}  // namespace sdl
