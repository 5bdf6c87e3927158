/*
 * Writes an SVG of a graphics screen by replaying the recorded operations in order over a
 * background of pixel value 0's colour, so later shapes cover earlier ones as on the screen. The
 * root turns fills off and sets one-unit square-capped strokes, so a stroke from pixel centre to
 * pixel centre covers both end pixels. Each operation takes its colour from the palette given,
 * through the low four bits of its colour value.
 */
#include "host/pictures/svg_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "host/pictures/text_runs.h"
#include "platform/codepage.h"
#include "platform/graphics_screen.h"

namespace pictures {

namespace {

// appendText skips a text whose magnification lies outside 1..10.
constexpr int largestMagnification = 10;

template <typename... Values>
void append(std::string& out, const char* format, Values... values) {
    // snprintf cuts longer output at 159 characters and always ends it with a terminator.
    std::array<char, 160> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, values...);
    out += buffer.data();
}

// The colour a pixel value shows, as #RRGGBB.
std::string colourOf(const Palette& palette, int value) {
    // A '#', six hex digits and the terminator fill the eight bytes.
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
        // Writes x + 0.5 without floating point: x = -3 gives "-2.5", where "%d.5" would give
        // "-3.5".
        std::snprintf(text.data(), text.size(), "-%d.5", -(x + 1));
    }
    return text.data();
}

void appendLine(std::string& out, int x1, int y1, int x2, int y2, const std::string& colour) {
    out += "<line x1=\"" + centre(x1) + "\" y1=\"" + centre(y1) + "\" x2=\"" + centre(x2) + "\" y2=\"" + centre(y2) +
           "\" stroke=\"" + colour + "\"/>\n";
}

void appendRect(std::string& out, const graphics::Rect& rect, const std::string& colour) {
    const int left = std::min(rect.x1, rect.x2), top = std::min(rect.y1, rect.y2);
    const int width = std::abs(rect.x2 - rect.x1), height = std::abs(rect.y2 - rect.y1);
    // An SVG rect of zero width or height paints nothing, so the outline is drawn as a line
    // between its corners.
    if (width == 0 || height == 0) {  // an outline one pixel thin is a line
        appendLine(out, rect.x1, rect.y1, rect.x2, rect.y2, colour);
        return;
    }
    // With the corners at pixel centres, x1 = 2 and x2 = 5 give x 2.5 and width 3; the one-unit
    // stroke then covers pixels 2 through 5.
    append(out, "<rect x=\"%s\" y=\"%s\" width=\"%d\" height=\"%d\" stroke=\"%s\"/>\n", centre(left).c_str(),
           centre(top).c_str(), width, height, colour.c_str());
}

void appendBar(std::string& out, const graphics::Bar& bar, const std::string& colour) {
    const int left = std::min(bar.x1, bar.x2), top = std::min(bar.y1, bar.y2);
    // A bar fills whole pixels from the pixel edge, so both ends count: x1 = 5 and x2 = 2 give x 2
    // and width 4, covering pixels 2 through 5.
    append(out, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", left, top,
           std::abs(bar.x2 - bar.x1) + 1, std::abs(bar.y2 - bar.y1) + 1, colour.c_str());
}

void appendPoly(std::string& out, std::span<const graphics::Point> points, const std::string& colour) {
    if (points.size() < 2) return;  // a single point draws no line
    out += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i)
        out += (i == 0 ? "" : " ") + centre(points[i].x) + "," + centre(points[i].y);
    out += "\" stroke=\"" + colour + "\"/>\n";
}

void appendCircle(std::string& out, const graphics::Circle& circle, const std::string& colour) {
    // A radius of 0 paints only the centre pixel, as a filled disc of radius 0.5.
    if (circle.radius < 0) return;  // no outline at all
    const std::string cx = centre(circle.x), cy = centre(circle.y);
    if (circle.radius == 0) {  // the centre pixel
        append(out, "<circle cx=\"%s\" cy=\"%s\" r=\"0.5\" fill=\"%s\"/>\n", cx.c_str(), cy.c_str(), colour.c_str());
        return;
    }
    append(out, "<circle cx=\"%s\" cy=\"%s\" r=\"%d\" stroke=\"%s\"/>\n", cx.c_str(), cy.c_str(), circle.radius,
           colour.c_str());
}

// The text as the label of its path: XML-safe, the PC characters as the
// characters they show.
std::string label(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Each byte goes through code page 437; the characters that would break the double-quoted
        // attribute are escaped, and anything outside printable ASCII becomes a numeric reference.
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
void appendText(std::string& out, const graphics::Text& text, const std::string& colour) {
    if (text.magnification < 1 || text.magnification > largestMagnification) return;  // the screen draws no such text
    std::string path;
    forEachTextRun(text, [&](int x, int y, int width, int height) {
        // Each run becomes a closed subpath: a run at (10, 20), 8 wide and 2 high, gives "M10
        // 20h8v2h-8z".
        append(path, "M%d %dh%dv%dh%dz", x, y, width, height, -width);
    });
    // The aria-label carries the text, which the glyph outlines alone do not.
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
    // Background first, so that every shape after it paints over it.
    out += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" + colourOf(palette, 0) + "\"/>\n";
    const auto colour = [&palette](const auto& shape) { return colourOf(palette, shape.colour); };
    for (const graphics::Operation& operation : operations) {
        std::visit(
            graphics::Overloaded{
                [](const graphics::Init&) {},
                [&](const graphics::Line& line) { appendLine(out, line.x1, line.y1, line.x2, line.y2, colour(line)); },
                [&](const graphics::Rect& rect) { appendRect(out, rect, colour(rect)); },
                [&](const graphics::Bar& bar) { appendBar(out, bar, colour(bar)); },
                [&](const graphics::Poly& poly) { appendPoly(out, poly.points, colour(poly)); },
                [&](const graphics::Circle& circle) { appendCircle(out, circle, colour(circle)); },
                [&](const graphics::Text& text) { appendText(out, text, colour(text)); },
            },
            operation);
    }
    out += "</svg>\n";
    return out;
}

}  // namespace pictures
