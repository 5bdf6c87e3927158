#include "platform/printed_character.h"

#include <optional>

namespace platform {

namespace {

// The code point of a UTF-8 text that holds exactly one, or none.
std::optional<char32_t> onlyCodePoint(std::string_view utf8) {
    if (utf8.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;  // below this the sequence is an overlong form
    if (lead < 0x80) {
        length = 1;
        codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (utf8.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return codePoint;
}

}  // namespace

std::uint8_t printedCharacter(std::string_view utf8, const std::array<char32_t, 256>& characterSet) {
    // The last character starts at the last byte that is no continuation byte.
    std::size_t start = utf8.size();
    while (start > 0 && (static_cast<unsigned char>(utf8[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return 0;
    const std::optional<char32_t> codePoint = onlyCodePoint(utf8.substr(start - 1));
    if (!codePoint) return 0;
    // Byte 0 stands for "no character" in a key entry, so the search starts at
    // 1 (byte 0 shows the same blank as the space, 0x20).
    for (std::size_t byte = 1; byte < characterSet.size(); ++byte) {
        if (characterSet[byte] == *codePoint) return static_cast<std::uint8_t>(byte);
    }
    return 0;
}

}  // namespace platform
