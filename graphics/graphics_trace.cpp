/*
 * Formats graphics operations as single text lines and passes each to the host's trace, doing
 * nothing when the host keeps none. Fixed-size operations are formatted with snprintf into a small
 * stack buffer. Polylines and texts, whose length varies, are built as std::string, and text bytes
 * are quoted so that each operation stays on one readable line.
 */
#include "graphics/graphics_trace.h"

#include <array>
#include <cstdio>

#include "platform/host.h"
#include "platform/machine.h"

namespace graphics {

namespace {

// Formats into a zero-filled 96-byte buffer; snprintf stops at 95 characters and always ends the
// text, so the host gets a terminated string. A command word and at most five integers fit well
// within it.
template <typename... Values>
void emit(const char* format, Values... values) {
    std::array<char, 96> line{};
    std::snprintf(line.data(), line.size(), format, values...);
    platform::host().traceGraphics(line.data());
}

}  // namespace

// The host is asked on every call, so each trace function checks this before it formats anything.
bool tracingGraphics() { return platform::host().tracesGraphics(); }

void traceInit() {
    if (tracingGraphics()) platform::host().traceGraphics("init");
}

void traceLine(int x1, int y1, int x2, int y2, int colour) {
    if (tracingGraphics()) emit("line %d %d %d %d %d", x1, y1, x2, y2, colour);
}

void traceRect(int x1, int y1, int x2, int y2, int colour) {
    if (tracingGraphics()) emit("rect %d %d %d %d %d", x1, y1, x2, y2, colour);
}

void traceBar(int x1, int y1, int x2, int y2, int fillColour) {
    if (tracingGraphics()) emit("bar %d %d %d %d %d", x1, y1, x2, y2, fillColour);
}

void tracePoly(int colour, std::span<const Point> points) {
    if (!tracingGraphics()) return;
    // Built as std::string because the count of points has no bound; for colour 15 through (0,0)
    // and (3,4) the line is "poly 15 2 0 0 3 4".
    std::string line = "poly " + std::to_string(colour) + " " + std::to_string(points.size());
    for (const Point& point : points) {
        line += " " + std::to_string(point.x) + " " + std::to_string(point.y);
    }
    platform::host().traceGraphics(line);
}

void traceCircle(int x, int y, int radius, int colour) {
    if (tracingGraphics()) emit("circle %d %d %d %d", x, y, radius, colour);
}

void traceText(int x, int y, int magnification, HorizontalJustify justify, int colour, std::string_view text) {
    if (!tracingGraphics()) return;
    std::array<char, 64> head{};
    // The head ends in a space so the quoted text follows it directly; justification is written as
    // c for centre and l for any other value.
    std::snprintf(head.data(), head.size(), "text %d %d %d %c %d ", x, y, magnification,
                  justify == HorizontalJustify::centre ? 'c' : 'l', colour);
    platform::host().traceGraphics(std::string(head.data()) + quoteTraceText(text));
}

std::string quoteTraceText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Quote and backslash are escaped so the closing quote stays unambiguous: the text a"b is
        // written as "a\"b".
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\x%02X", byte);
            quoted += escape.data();
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace graphics
