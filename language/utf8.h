#pragma once
// Reading UTF-8, the encoding of every text of the catalogues.

#include <cstddef>
#include <string_view>

namespace language {

struct DecodedCharacter {
    char32_t character = 0;
    std::size_t length = 0;  // its bytes; 0 where the bytes are not UTF-8
};

// The character that starts at `at` (at < text.size()).
constexpr DecodedCharacter decodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead >= 0xF5 || at + length > text.size()) return {};
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return {};
        c = (c << 6) | (byte(at + i) & 0x3Fu);
    }
    return {c, length};
}

}  // namespace language
