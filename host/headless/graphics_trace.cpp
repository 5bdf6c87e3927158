/*
 * Turns each graphics operation into one trace line: a visitor picks the operation's name and the
 * order of its fields, namedNumbers and appendNumber join them with single spaces, and a text is
 * quoted byte by byte so that one operation always stays one line whatever the text holds.
 */
#include "host/headless/graphics_trace.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <variant>

namespace headless {

namespace {

void appendNumber(std::string& line, int number) {
    line += ' ';
    line += std::to_string(number);
}

// The operation's name and then its numbers.
std::string namedNumbers(const char* name, std::initializer_list<int> numbers) {
    std::string line = name;
    // An empty list leaves the bare name, as for init.
    for (const int number : numbers) appendNumber(line, number);
    return line;
}

// A line, a rectangle or a bar: its corners and its colour.
std::string cornersLine(const char* name, const graphics::Corners& shape) {
    return namedNumbers(name, {shape.x1, shape.y1, shape.x2, shape.y2, shape.colour});
}

}  // namespace

std::string traceLine(const graphics::Operation& operation) {
    return std::visit(
        graphics::Overloaded{
            [](const graphics::Init&) { return namedNumbers("init", {}); },
            [](const graphics::Line& line) { return cornersLine("line", line); },
            [](const graphics::Rect& rect) { return cornersLine("rect", rect); },
            [](const graphics::Bar& bar) { return cornersLine("bar", bar); },
            [](const graphics::Poly& poly) {
                // The point count comes before the coordinates: a triangle in colour 4 traces as
                // "poly 4 3 X Y X Y X Y".
                std::string line = namedNumbers("poly", {poly.colour, static_cast<int>(poly.points.size())});
                for (const graphics::Point& point : poly.points) {
                    appendNumber(line, point.x);
                    appendNumber(line, point.y);
                }
                return line;
            },
            [](const graphics::Circle& circle) {
                return namedNumbers("circle", {circle.x, circle.y, circle.radius, circle.colour});
            },
            [](const graphics::Text& text) {
                std::string line = namedNumbers("text", {text.x, text.y, text.magnification});
                // Any justification other than centre traces as l.
                line += text.justify == graphics::HorizontalJustify::centre ? " c" : " l";
                appendNumber(line, text.colour);
                line += ' ';
                line += quoteTraceText(text.text);
                return line;
            },
        },
        operation);
}

std::string quoteTraceText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Quote and backslash are escaped so a reader can find the closing quote: a"b becomes
        // "a\"b".
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            // Eight bytes hold the five of \xHH and its terminator.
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

}  // namespace headless
