/*
 * Holds the blink band's pixels once per blink phase for a single display version, so that a flip
 * can reuse a band already rendered. reset names the version and band and empties both slots. keep
 * copies the band out of a rendered picture of that version, and kept hands it back, empty when
 * nothing matches.
 */
#include "host/sdl/blink_cache.h"

namespace sdl {

void BlinkCache::reset(std::uint64_t version, RowRange band, int width, int height) {
    version_ = version;
    band_ = band;
    width_ = width;
    // Only a band that lies inside the picture and spans at most a quarter of its height is
    // cached: at a height of 480, at most 120 rows.
    active_ = !band.empty() && band.begin >= 0 && band.end <= height && (band.end - band.begin) * 4 <= height;
    // Emptied so that rows kept for an earlier version are never handed out.
    for (std::vector<std::uint32_t>& rows : kept_) rows.clear();
}

void BlinkCache::keep(std::uint64_t version, platform::BlinkPhase phase,
                      std::span<const std::uint32_t> picture) {
    if (!active_ || version != version_) return;
    const auto first = static_cast<std::size_t>(band_.begin) * static_cast<std::size_t>(width_);
    const auto count = static_cast<std::size_t>(band_.end - band_.begin) * static_cast<std::size_t>(width_);
    // A picture too small to hold the band is not kept.
    if (first + count > picture.size()) return;
    const std::span<const std::uint32_t> rows = picture.subspan(first, count);
    kept_[slot(phase)].assign(rows.begin(), rows.end());
}

std::span<const std::uint32_t> BlinkCache::kept(std::uint64_t version, platform::BlinkPhase phase) const {
    // Also empty when nothing has been kept for this phase since reset.
    if (!active_ || version != version_) return {};
    return kept_[slot(phase)];
}

}  // namespace sdl
