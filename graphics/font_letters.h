#pragma once
// The letters the graphics screens' 8x8 font can show, and the byte each is
// drawn with: the PC character set (code page 437). A translated text for a
// graphics screen is turned into these bytes where it is drawn; a catalogue
// that needs a letter without a glyph stops the build (tools/make_catalogues).

#include <cstddef>
#include <cstdint>

#include "platform/codepage.h"

namespace graphics {

// The font's byte for a character; 0 when it has no glyph for it.
constexpr std::uint8_t fontByte(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
    for (std::size_t code = 0x80; code < platform::codePage437.size(); ++code) {
        if (platform::codePage437[code] == c) return static_cast<std::uint8_t>(code);
    }
    return 0;
}

}  // namespace graphics
