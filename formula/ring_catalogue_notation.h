#pragma once
// The notation in which the drawings built on ring outlines are written, so
// that a row reads like the catalogue's own "hexagon size 3 at 235,290 with
// circle", "x1,y1–x2,y2" and "text" x,y:
//   hexagon(3, 235,290, withCircle)   line(247,336, 247,296)   labelX3(" O ", 286,126)
// The ring outlines and the ways of composing these drawings are their own;
// lines and labels are the shared catalogue notation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "formula/catalogue_notation.h"
#include "formula/formula_drawing.h"

namespace formula::ring_catalogue {

using catalogue_notation::label;
using catalogue_notation::labelX3;
using catalogue_notation::line;

// Whether a ring has its inscribed circle (an aromatic ring).
enum class Circle : bool { none = false, inscribed = true };
inline constexpr Circle withCircle = Circle::inscribed;

constexpr Ring ring(RingShape shape, std::uint8_t size, std::int16_t x, std::int16_t y, Circle circle) {
    return {shape, {x, y}, size, circle == Circle::inscribed};
}
constexpr Ring hexagon(std::uint8_t size, std::int16_t x, std::int16_t y, Circle circle = Circle::none) {
    return ring(RingShape::hexagon, size, x, y, circle);
}
constexpr Ring flatHexagon(std::uint8_t size, std::int16_t x, std::int16_t y, Circle circle = Circle::none) {
    return ring(RingShape::flatHexagon, size, x, y, circle);
}
constexpr Ring pentagon(std::uint8_t size, std::int16_t x, std::int16_t y, Circle circle = Circle::none) {
    return ring(RingShape::pentagon, size, x, y, circle);
}
constexpr Ring invertedPentagon(std::uint8_t size, std::int16_t x, std::int16_t y, Circle circle = Circle::none) {
    return ring(RingShape::invertedPentagon, size, x, y, circle);
}

// At most `capacity` steps held in place, for a table whose rows carry
// different numbers of rings or labels. More steps than that stop the
// compilation of the table (an index past the end of an array is not a
// constant expression).
template <typename Step, std::size_t capacity>
struct UpTo {
    std::array<Step, capacity> items{};
    std::size_t count = 0;

    constexpr UpTo() = default;
    constexpr UpTo(std::initializer_list<Step> steps) {
        for (const Step& step : steps) items[count++] = step;
    }
    constexpr void append(std::span<const Step> steps) {
        for (const Step& step : steps) items[count++] = step;
    }
    constexpr std::span<const Step> steps() const { return {items.data(), count}; }
};

// What a drawing written on its own leaves unsaid: the title at its usual
// place, and no rings, lines or labels. A drawing derives from it and states
// its title and the steps it has.
struct IndividualDrawing {
    static constexpr const char* title = "";
    static constexpr Point titleAt = defaultTitlePosition;
    static constexpr std::array<Ring, 0> rings{};
    static constexpr std::array<Line, 0> lines{};
    static constexpr std::array<Label, 0> labels{};
};

template <typename Drawing>
constexpr FormulaDrawing drawingOf() {
    return {Drawing::title, Drawing::titleAt, Drawing::rings, Drawing::lines, Drawing::labels};
}

}  // namespace formula::ring_catalogue
