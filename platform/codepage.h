#pragma once
// The PC's standard character set (code page 437) as Unicode, for text dumps
// and for finding the standard glyphs in a packaged console font.

#include <array>

namespace platform {

extern const std::array<char32_t, 256> codePage437;

}  // namespace platform
