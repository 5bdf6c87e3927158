#include "host/headless/graphics_trace.h"

#include <array>
#include <cstdio>

namespace headless {

namespace {

using Kind = graphics::Operation::Kind;

// The operations' names, in the order of their kinds.
constexpr std::array<const char*, 7> kindNames{"init", "line", "rect", "bar", "poly", "circle", "text"};

void appendNumber(std::string& line, int number) {
    line += ' ';
    line += std::to_string(number);
}

}  // namespace

std::string traceLine(const graphics::Operation& operation) {
    std::string line = kindNames[static_cast<std::size_t>(operation.kind)];
    const std::array<int, 4>& n = operation.numbers;
    switch (operation.kind) {
        case Kind::init:
            break;
        case Kind::line:
        case Kind::rect:
        case Kind::bar:
            for (const int number : n) appendNumber(line, number);
            appendNumber(line, operation.colour);
            break;
        case Kind::poly:
            appendNumber(line, operation.colour);
            appendNumber(line, static_cast<int>(operation.points.size()));
            for (const graphics::Point& point : operation.points) {
                appendNumber(line, point.x);
                appendNumber(line, point.y);
            }
            break;
        case Kind::circle:
            for (std::size_t i = 0; i < 3; ++i) appendNumber(line, n[i]);
            appendNumber(line, operation.colour);
            break;
        case Kind::text:
            for (std::size_t i = 0; i < 3; ++i) appendNumber(line, n[i]);
            line += operation.justify == graphics::HorizontalJustify::centre ? " c" : " l";
            appendNumber(line, operation.colour);
            line += ' ';
            line += quoteTraceText(operation.text);
            break;
    }
    return line;
}

std::string quoteTraceText(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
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

}  // namespace headless
