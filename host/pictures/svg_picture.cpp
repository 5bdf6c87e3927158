#include "host/pictures/svg_picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/pictures/text_runs.h"
#include "platform/codepage.h"
#include "platform/graphics_screen.h"

namespace pictures {

namespace {

using Kind = graphics::Operation::Kind;

constexpr int largestMagnification = 10;

template <typename... Values>
void append(std::string& out, const char* format, Values... values) {
    std::array<char, 160> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, values...);
    out += buffer.data();
}

// The colour a pixel value shows, as #RRGGBB.
std::string colourOf(const Palette& palette, int value) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06X",
                  static_cast<unsigned>(palette[static_cast<std::size_t>(value & 0x0F)]));
    return text.data();
}

// Pixel (x, y) is the unit square from (x, y); a one-unit stroke through its
// centre, x + 0.5, covers it.
std::string centre(int x) {
    std::array<char, 16> text{};
    if (x >= 0) {
        std::snprintf(text.data(), text.size(), "%d.5", x);
    } else {
        std::snprintf(text.data(), text.size(), "-%d.5", -(x + 1));
    }
    return text.data();
}

void appendLine(std::string& out, int x1, int y1, int x2, int y2, const std::string& colour) {
    out += "<line x1=\"" + centre(x1) + "\" y1=\"" + centre(y1) + "\" x2=\"" + centre(x2) + "\" y2=\"" + centre(y2) +
           "\" stroke=\"" + colour + "\"/>\n";
}

void appendRect(std::string& out, const std::array<int, 4>& n, const std::string& colour) {
    const int left = std::min(n[0], n[2]), top = std::min(n[1], n[3]);
    const int width = std::abs(n[2] - n[0]), height = std::abs(n[3] - n[1]);
    if (width == 0 || height == 0) {  // an outline one pixel thin is a line
        appendLine(out, n[0], n[1], n[2], n[3], colour);
        return;
    }
    append(out, "<rect x=\"%s\" y=\"%s\" width=\"%d\" height=\"%d\" stroke=\"%s\"/>\n", centre(left).c_str(),
           centre(top).c_str(), width, height, colour.c_str());
}

void appendBar(std::string& out, const std::array<int, 4>& n, const std::string& colour) {
    const int left = std::min(n[0], n[2]), top = std::min(n[1], n[3]);
    append(out, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", left, top,
           std::abs(n[2] - n[0]) + 1, std::abs(n[3] - n[1]) + 1, colour.c_str());
}

void appendPoly(std::string& out, std::span<const graphics::Point> points, const std::string& colour) {
    if (points.size() < 2) return;  // a single point draws no line
    out += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i)
        out += (i == 0 ? "" : " ") + centre(points[i].x) + "," + centre(points[i].y);
    out += "\" stroke=\"" + colour + "\"/>\n";
}

void appendCircle(std::string& out, const std::array<int, 4>& n, const std::string& colour) {
    if (n[2] < 0) return;  // no outline at all
    if (n[2] == 0) {       // the centre pixel
        append(out, "<circle cx=\"%s\" cy=\"%s\" r=\"0.5\" fill=\"%s\"/>\n", centre(n[0]).c_str(), centre(n[1]).c_str(),
               colour.c_str());
        return;
    }
    append(out, "<circle cx=\"%s\" cy=\"%s\" r=\"%d\" stroke=\"%s\"/>\n", centre(n[0]).c_str(), centre(n[1]).c_str(),
           n[2], colour.c_str());
}

// The text as the label of its path: XML-safe, the PC characters as the
// characters they show.
std::string label(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const char32_t shown = platform::codePage437[static_cast<unsigned char>(c)];
        if (shown == '&') {
            out += "&amp;";
        } else if (shown == '<') {
            out += "&lt;";
        } else if (shown == '"') {
            out += "&quot;";
        } else if (shown >= 0x20 && shown < 0x7F) {
            out += static_cast<char>(shown);
        } else {
            append(out, "&#x%X;", static_cast<unsigned>(shown));
        }
    }
    return out;
}

// Each run of lit pixels in a glyph row is one rectangle m units high, as the
// screen paints it.
void appendText(std::string& out, const graphics::Operation& text, const std::string& colour) {
    if (text.numbers[2] < 1 || text.numbers[2] > largestMagnification) return;  // the screen draws no such text
    std::string path;
    forEachTextRun(text, [&](int x, int y, int width, int height) {
        append(path, "M%d %dh%dv%dh%dz", x, y, width, height, -width);
    });
    out += "<path aria-label=\"" + label(text.text) + "\" fill=\"" + colour + "\" d=\"" + path + "\"/>\n";
}

}  // namespace

std::string svgPicture(std::span<const graphics::Operation> operations, const Palette& palette) {
    std::string out;
    const std::string width = std::to_string(platform::graphicsWidth);
    const std::string height = std::to_string(platform::graphicsHeight);
    out +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
        "\" fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\">\n";
    out += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + colourOf(palette, 0) + "\"/>\n";
    for (const graphics::Operation& operation : operations) {
        const std::string colour = colourOf(palette, operation.colour);
        switch (operation.kind) {
            case Kind::init:
                break;
            case Kind::line:
                appendLine(out, operation.numbers[0], operation.numbers[1], operation.numbers[2], operation.numbers[3],
                           colour);
                break;
            case Kind::rect:
                appendRect(out, operation.numbers, colour);
                break;
            case Kind::bar:
                appendBar(out, operation.numbers, colour);
                break;
            case Kind::poly:
                appendPoly(out, operation.points, colour);
                break;
            case Kind::circle:
                appendCircle(out, operation.numbers, colour);
                break;
            case Kind::text:
                appendText(out, operation, colour);
                break;
        }
    }
    out += "</svg>\n";
    return out;
}

}  // namespace pictures
