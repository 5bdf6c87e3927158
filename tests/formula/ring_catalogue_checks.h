#pragma once
// Checks shared by the tests of the drawings built on ring outlines: the
// titles that the formula screen's name table leads to, the points of each
// ring outline, and the rules every drawing keeps on the 640x480 screen.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "formula/formula_drawing.h"
#include "tests/formula/name_table_titles.h"

namespace ring_catalogue_checks {

using formula_tests::nameTableTitles;
using formula_tests::screenHeight;
using formula_tests::screenWidth;

using formula::FormulaDrawing;
using formula::Label;
using formula::Ring;
using formula::RingShape;

struct Offset {
    int dx = 0;
    int dy = 0;
};

// A ring outline as drawn from its anchor: the closed polyline's points and
// the inscribed circle.
struct Outline {
    std::vector<Offset> points;
    Offset circleCentre;
    int radius = 0;
};

// The outlines of the four ring shapes in sizes 1 to 3; index size - 1.
inline const Outline& outlineOf(RingShape shape, int size) {
    static const std::vector<Outline> hexagons = {
        {{{0, 0}, {0, -40}, {35, -60}, {70, -40}, {70, 0}, {35, 20}}, {35, -20}, 20},
        {{{0, 0}, {0, -70}, {60, -105}, {120, -70}, {120, 0}, {60, 35}}, {60, -35}, 40},
        {{{0, 0}, {0, -100}, {85, -147}, {170, -100}, {170, 0}, {85, 47}}, {85, -50}, 70},
    };
    static const std::vector<Outline> flatHexagons = {
        {{{0, 0}, {20, -35}, {60, -35}, {80, 0}, {60, 35}, {20, 35}}, {40, 0}, 20},
        {{{0, 0}, {35, -60}, {105, -60}, {140, 0}, {105, 60}, {35, 60}}, {70, 0}, 40},
        {{{0, 0}, {47, -85}, {147, -85}, {194, 0}, {147, 85}, {47, 85}}, {97, 0}, 60},
    };
    static const std::vector<Outline> pentagons = {
        {{{0, 0}, {0, -40}, {35, -60}, {70, -40}, {70, 0}}, {35, -20}, 20},
        {{{0, 0}, {0, -70}, {60, -105}, {120, -70}, {120, 0}}, {60, -35}, 40},
        {{{0, 0}, {0, -100}, {85, -147}, {170, -100}, {170, 0}}, {85, -50}, 70},
    };
    static const std::vector<Outline> invertedPentagons = {
        {{{0, 0}, {0, -40}, {70, -40}, {70, 0}, {35, 20}}, {35, -20}, 20},
        {{{0, 0}, {0, -70}, {120, -70}, {120, 0}, {60, 35}}, {60, -35}, 40},
        {{{0, 0}, {0, -100}, {170, -100}, {170, 0}, {85, 47}}, {85, -50}, 70},
    };
    switch (shape) {
        case RingShape::hexagon:
            return hexagons.at(size - 1);
        case RingShape::flatHexagon:
            return flatHexagons.at(size - 1);
        case RingShape::pentagon:
            return pentagons.at(size - 1);
        case RingShape::invertedPentagon:
            break;
    }
    return invertedPentagons.at(size - 1);
}

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

inline std::vector<ScreenPoint> verticesOf(const Ring& ring) {
    std::vector<ScreenPoint> vertices;
    for (const Offset offset : outlineOf(ring.shape, ring.size).points) {
        vertices.push_back({ring.anchor.x + offset.dx, ring.anchor.y + offset.dy});
    }
    return vertices;
}

inline bool onScreen(int x, int y) { return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight; }

// The pixel box of a text's character cells: 8·m pixels per character, 8·m high.
struct TextBox {
    int left = 0;
    int top = 0;
    int right = 0;   // last pixel column
    int bottom = 0;  // last pixel row
};
inline TextBox boxOf(std::string_view text, int x, int y, int magnification) {
    const int cell = 8 * magnification;
    return {x, y, x + cell * static_cast<int>(text.size()) - 1, y + cell - 1};
}
inline TextBox boxOf(const Label& label) { return boxOf(label.text, label.at.x, label.at.y, label.magnification); }

inline bool contains(const TextBox& box, ScreenPoint point) {
    return point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom;
}

// Every ring point and circle, line end, label cell and the title inside the
// screen; ring sizes 1 to 3 and magnifications 2 or 3 only, the labels at
// magnification 2 listed before those at 3.
inline void expectDrawnInsideTheScreen(const FormulaDrawing& drawing) {
    SCOPED_TRACE(drawing.title);
    for (const Ring& ring : drawing.rings) {
        ASSERT_GE(ring.size, 1);
        ASSERT_LE(ring.size, 3);
        for (const ScreenPoint vertex : verticesOf(ring)) EXPECT_TRUE(onScreen(vertex.x, vertex.y));
        if (ring.circle) {
            const Outline& outline = outlineOf(ring.shape, ring.size);
            const int cx = ring.anchor.x + outline.circleCentre.dx;
            const int cy = ring.anchor.y + outline.circleCentre.dy;
            EXPECT_TRUE(onScreen(cx - outline.radius, cy - outline.radius));
            EXPECT_TRUE(onScreen(cx + outline.radius, cy + outline.radius));
        }
    }
    for (const formula::Line& line : drawing.lines) {
        EXPECT_TRUE(onScreen(line.from.x, line.from.y));
        EXPECT_TRUE(onScreen(line.to.x, line.to.y));
    }
    int lastMagnification = 2;
    for (const Label& label : drawing.labels) {
        SCOPED_TRACE(label.text);
        EXPECT_TRUE(label.magnification == 2 || label.magnification == 3);
        EXPECT_GE(label.magnification, lastMagnification);
        lastMagnification = label.magnification;
        EXPECT_FALSE(std::string_view(label.text).empty());
        const TextBox box = boxOf(label);
        EXPECT_TRUE(onScreen(box.left, box.top));
        EXPECT_TRUE(onScreen(box.right, box.bottom));
    }
    const TextBox title = boxOf(drawing.title, drawing.titleAt.x, drawing.titleAt.y, 2);
    EXPECT_TRUE(onScreen(title.left, title.top));
    EXPECT_TRUE(onScreen(title.right, title.bottom));
}

// The characters that the formula screen's texts use: the space, "(", ")",
// ",", "-", ".", digits, capitals, "l", "m", "o", "p", "r", and 0xE1 (ß).
inline bool inFormulaFont(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code == 0xE1) return true;
    if (c >= '0' && c <= '9') return true;
    if (c >= 'A' && c <= 'Z') return true;
    return std::string_view(" (),-.lmopr").find(c) != std::string_view::npos;
}
inline void expectOnlyFormulaFontCharacters(const FormulaDrawing& drawing) {
    SCOPED_TRACE(drawing.title);
    for (const char c : std::string_view(drawing.title)) EXPECT_TRUE(inFormulaFont(c)) << int(c);
    for (const Label& label : drawing.labels) {
        for (const char c : std::string_view(label.text)) EXPECT_TRUE(inFormulaFont(c)) << label.text;
    }
}

// No ring, line or label given twice.
inline void expectNoStepRepeated(const FormulaDrawing& drawing) {
    SCOPED_TRACE(drawing.title);
    std::set<std::tuple<int, int, int, int>> rings;
    for (const Ring& ring : drawing.rings) {
        EXPECT_TRUE(rings.insert({static_cast<int>(ring.shape), ring.size, ring.anchor.x, ring.anchor.y}).second);
    }
    std::set<std::tuple<int, int, int, int>> lines;
    for (const formula::Line& line : drawing.lines) {
        EXPECT_TRUE(lines.insert({line.from.x, line.from.y, line.to.x, line.to.y}).second);
    }
    std::set<std::tuple<std::string, int, int>> labels;
    for (const Label& label : drawing.labels) {
        EXPECT_TRUE(labels.insert({label.text, label.at.x, label.at.y}).second) << label.text;
    }
}

inline bool isSubscript(const Label& label) {
    const std::string_view text(label.text);
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// There is no subscript mechanism: a subscript digit is a label of its own
// that starts within a few pixels of where a word of another label ends, 5 to
// 15 pixels lower, at the same or a smaller magnification. A word inside a
// label ("CH" of "CH OOC") counts as a text of its own.
inline void expectSubscriptsFollowTheirText(const FormulaDrawing& drawing) {
    SCOPED_TRACE(drawing.title);
    constexpr int fewPixels = 5;
    for (const Label& subscript : drawing.labels) {
        if (!isSubscript(subscript)) continue;
        bool followsAText = false;
        for (const Label& text : drawing.labels) {
            if (isSubscript(text) || text.magnification < subscript.magnification) continue;
            const std::string_view characters(text.text);
            const int lower = subscript.at.y - text.at.y;
            for (std::size_t end = 1; end <= characters.size(); ++end) {
                const bool wordEnds =
                    characters[end - 1] != ' ' && (end == characters.size() || characters[end] == ' ');
                const int endX = text.at.x + 8 * text.magnification * static_cast<int>(end);
                if (wordEnds && std::abs(subscript.at.x - endX) <= fewPixels && lower >= 5 && lower <= 15) {
                    followsAText = true;
                }
            }
        }
        EXPECT_TRUE(followsAText) << '"' << subscript.text << "\" " << subscript.at.x << ',' << subscript.at.y;
    }
}

// How a drawing sizes its labels.
enum class LabelSizes {
    none,        // no labels at all
    allTwo,      // every label at magnification 2
    allThree,    // every label at magnification 3, subscripts included
    atomsThree,  // atom symbols at magnification 3, subscript digits at 2
};

inline void expectLabelSizes(const FormulaDrawing& drawing, LabelSizes sizes) {
    SCOPED_TRACE(drawing.title);
    if (sizes == LabelSizes::none) {
        EXPECT_TRUE(drawing.labels.empty());
        return;
    }
    ASSERT_FALSE(drawing.labels.empty());
    for (const Label& label : drawing.labels) {
        SCOPED_TRACE(label.text);
        switch (sizes) {
            case LabelSizes::allTwo:
                EXPECT_EQ(label.magnification, 2);
                break;
            case LabelSizes::allThree:
                EXPECT_EQ(label.magnification, 3);
                break;
            default:
                EXPECT_EQ(label.magnification, isSubscript(label) ? 2 : 3);
                break;
        }
    }
}

}  // namespace ring_catalogue_checks
