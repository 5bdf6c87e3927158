#pragma once
// Reading a packaged console font (PSF version 1 or 2, gzip-compressed) with
// its Unicode table, so that glyphs can be picked by the character they show.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tools {

struct PsfFont {
    int width = 8;
    int height = 0;
    int bytesPerGlyph = 0;
    std::vector<std::uint8_t> glyphs;          // glyphCount * bytesPerGlyph
    std::map<char32_t, int> glyphOfCharacter;  // from the font's Unicode table

    std::span<const std::uint8_t> glyph(int index) const {
        return std::span(glyphs).subspan(static_cast<std::size_t>(index) * bytesPerGlyph, bytesPerGlyph);
    }
};

// Loads the font, or returns nullopt with the reason in `error`.
std::optional<PsfFont> loadPsfFont(const std::string& path, std::string& error);
// Loads the fonts in order, or returns nullopt with the first reason in `error`.
std::optional<std::vector<PsfFont>> loadPsfFonts(std::span<char* const> paths, std::string& error);

}  // namespace tools
