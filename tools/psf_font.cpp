/*
 * Loads gzip-compressed PSF console fonts. readGzip inflates the file through zlib, and
 * loadPsfFont reads the version 1 or version 2 header, copies the glyph bitmaps, then walks the
 * Unicode table after them to map each listed character to its glyph index. Only fonts 8 pixels
 * wide that carry a table are accepted; version 1 fonts keep the default width. loadPsfFonts loads
 * several fonts in order and stops at the first failure.
 */
#include "tools/psf_font.h"

#include <zlib.h>

namespace tools {

namespace {

std::optional<std::vector<std::uint8_t>> readGzip(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    int count = 0;
    while ((count = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + count);
    // A negative count from gzread marks a read error, while 0 ends the loop at the end of the
    // data.
    const bool failed = count < 0;
    gzclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

// Little-endian: the byte at `at` is least significant, so bytes 01 02 00 00 give 0x201.
std::uint32_t little32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Decodes one UTF-8 character starting at `at`; advances `at`.
char32_t decodeUtf8(const std::vector<std::uint8_t>& b, std::size_t& at) {
    const std::uint8_t lead = b[at++];
    // The lead byte sets the continuation count and keeps its low payload bits; for example, 0xC3
    // 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t value = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    while (extra-- > 0 && at < b.size()) value = (value << 6) | (b[at++] & 0x3F);
    return value;
}

}  // namespace

std::optional<PsfFont> loadPsfFont(const std::string& path, std::string& error) {
    const std::optional<std::vector<std::uint8_t>> data = readGzip(path);
    if (!data) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    const std::vector<std::uint8_t>& b = *data;
    PsfFont font;
    int glyphCount = 0;
    std::size_t offset = 0;
    bool hasTable = false;
    bool version2 = false;
    // Bit 0 of byte 2 selects 512 glyphs instead of 256, and bits 1 and 2 mark a table. Rows are
    // one byte each, so bytesPerGlyph equals the height.
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
        glyphCount = (b[2] & 0x01) ? 512 : 256;
        hasTable = (b[2] & 0x06) != 0;
        font.height = b[3];
        font.bytesPerGlyph = b[3];
        offset = 4;
    } else if (b.size() >= 32 && little32(b, 0) == 0x864AB572u) {
        version2 = true;
        offset = little32(b, 8);
        hasTable = (little32(b, 12) & 1) != 0;
        glyphCount = static_cast<int>(little32(b, 16));
        font.bytesPerGlyph = static_cast<int>(little32(b, 20));
        font.height = static_cast<int>(little32(b, 24));
        font.width = static_cast<int>(little32(b, 28));
    } else {
        error = path + " is not a PSF font";
        return std::nullopt;
    }
    const std::size_t glyphBytes = static_cast<std::size_t>(glyphCount) * font.bytesPerGlyph;
    if (font.width != 8 || offset + glyphBytes > b.size() || !hasTable) {
        error = path + ": expected an 8-pixel-wide font with a Unicode table";
        return std::nullopt;
    }
    font.glyphs.assign(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset + glyphBytes));
    std::size_t at = offset + glyphBytes;
    // The table holds one record per glyph, in glyph order. Each record lists characters until a
    // terminator (0xFF, or 0xFFFF in version 1), and a sequence marker (0xFE or 0xFFFE) begins a
    // combining sequence.
    for (int glyph = 0; glyph < glyphCount && at < b.size(); ++glyph) {
        bool inSequence = false;  // characters of a combining sequence do not name the glyph
        while (at < b.size()) {
            if (version2) {
                if (b[at] == 0xFF) {
                    ++at;
                    break;
                }
                if (b[at] == 0xFE) {
                    ++at;
                    inSequence = true;
                    continue;
                }
                const char32_t c = decodeUtf8(b, at);
                // emplace keeps the first glyph when a character is listed twice.
                if (!inSequence) font.glyphOfCharacter.emplace(c, glyph);
            } else {
                // A single leftover byte cannot form a 16-bit entry, so reading ends there.
                if (at + 1 >= b.size()) {
                    at = b.size();
                    break;
                }
                const char32_t c = b[at] | (b[at + 1] << 8);
                at += 2;
                if (c == 0xFFFF) break;
                if (c == 0xFFFE) {
                    inSequence = true;
                    continue;
                }
                if (!inSequence) font.glyphOfCharacter.emplace(c, glyph);
            }
        }
    }
    return font;
}

// On failure, error holds the reason from the font that failed, and the fonts already loaded are
// discarded.
std::optional<std::vector<PsfFont>> loadPsfFonts(std::span<char* const> paths, std::string& error) {
    std::vector<PsfFont> fonts;
    for (const char* path : paths) {
        std::optional<PsfFont> font = loadPsfFont(path, error);
        if (!font) return std::nullopt;
        fonts.push_back(std::move(*font));
    }
    return fonts;
}

}  // namespace tools
