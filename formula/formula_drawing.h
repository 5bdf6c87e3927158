#pragma once
// One substance's structural formula as data: its title and a fixed list of
// steps — ring outlines, bond lines and atom labels — in absolute screen
// pixels of the 640x480 formula screen.
//
// Families of drawings that share most of their steps are written as a
// template plus a table of what varies; each member still comes out as one
// FormulaDrawing whose spans point at storage that lives for the whole run.

#include <cstdint>
#include <span>

namespace formula {

struct Point {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

enum class RingShape : std::uint8_t {
    hexagon,           // vertical sides, a vertex at top and bottom; anchor the lower-left vertex
    flatHexagon,       // horizontal top and bottom, a vertex left and right; anchor the left vertex
    pentagon,          // the hexagon without its bottom vertex
    invertedPentagon,  // the hexagon without its top vertex
};

struct Ring {
    RingShape shape = RingShape::hexagon;
    Point anchor;
    std::uint8_t size = 1;  // 1, 2 or 3; the primitives draw nothing for other sizes
    bool circle = false;    // an inscribed circle (an aromatic ring)
};

struct Line {
    Point from;
    Point to;
};

struct Label {
    const char* text = "";           // PC character set; spaces only move the following characters
    Point at;                        // top-left corner of the first character cell
    std::uint8_t magnification = 2;  // 2 or 3
};

inline constexpr Point defaultTitlePosition{20, 460};

struct FormulaDrawing {
    const char* title = "";
    Point titleAt = defaultTitlePosition;
    std::span<const Ring> rings;
    std::span<const Line> lines;
    std::span<const Label> labels;  // in drawing order: magnification 2 first, then 3
};

}  // namespace formula
