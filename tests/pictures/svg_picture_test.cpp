// The SVG elements of single operations where the screen's rules have edges:
// strokes through pixel centres left of the screen, outlines one pixel thin,
// circles of radius 0 and below, texts centred and labelled.

#include <gtest/gtest.h>

#include "host/pictures/svg_picture.h"
#include "platform/display_render.h"
namespace {

using namespace graphics;

std::string svgOf(const Operation& operation) {
    return pictures::svgPicture(std::span(&operation, 1), platform::standardPalette);
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(SvgPicture, OneElementPerOperation) {
    struct Case {
        Operation operation;
        const char* element;  // empty: the operation draws nothing
    };
    const Case cases[] = {
        {Line{-1, 0, -3, 479, 14}, "<line x1=\"-0.5\" y1=\"0.5\" x2=\"-2.5\" y2=\"479.5\" stroke=\"#FFFF55\"/>"},
        {Rect{10, 20, 5, 8, 15}, "<rect x=\"5.5\" y=\"8.5\" width=\"5\" height=\"12\" stroke=\"#FFFFFF\"/>"},
        {Rect{10, 20, 10, 8, 15}, "<line x1=\"10.5\" y1=\"20.5\" x2=\"10.5\" y2=\"8.5\" stroke=\"#FFFFFF\"/>"},
        {Bar{43, 75, 12, 34, 5}, "<rect x=\"12\" y=\"34\" width=\"32\" height=\"42\" fill=\"#AA00AA\"/>"},
        {Circle{185, 297, 70, 15}, "<circle cx=\"185.5\" cy=\"297.5\" r=\"70\" stroke=\"#FFFFFF\"/>"},
        {Circle{185, 297, 0, 15}, "<circle cx=\"185.5\" cy=\"297.5\" r=\"0.5\" fill=\"#FFFFFF\"/>"},
        {Circle{185, 297, -1, 15}, ""},
        {Poly{2, {{0, 0}, {10, 0}, {10, 10}}}, "<polyline points=\"0.5,0.5 10.5,0.5 10.5,10.5\" stroke=\"#00AA00\"/>"},
        {Poly{2, {{0, 0}}}, ""},
        // "-" is one run of 6 pixels in glyph row 3; centred: the glyph at 100 - 4 = 96, the run from its second
        // column.
        {Text{100, 50, 1, HorizontalJustify::centre, 4, "-"},
         "<path aria-label=\"-\" fill=\"#AA0000\" d=\"M97 53h6v1h-6z\"/>"},
        {Text{10, 50, 11, HorizontalJustify::left, 4, "-"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const std::string svg = svgOf(c.operation);
        // <svg>, the background, the element, </svg>
        EXPECT_EQ(count(svg, "\n<"), c.element[0] == '\0' ? 3 : 4) << svg;
        if (c.element[0] != '\0') {
            EXPECT_EQ(count(svg, c.element), 1) << svg;
        }
    }
}

TEST(SvgPicture, LabelsAreTheTextsAsShown) {
    EXPECT_EQ(count(svgOf(Text{0, 0, 1, HorizontalJustify::left, 15, "a<b&\"c\x03\xE1"}),
                    "aria-label=\"a&lt;b&amp;&quot;c&#x2665;&#xDF;\""),
              1);
}

TEST(SvgPicture, TheBackgroundIsPixelValueZero) {
    pictures::Palette palette = platform::standardPalette;
    palette[0] = 0x00AA00;
    const std::string svg = pictures::svgPicture({}, palette);
    EXPECT_EQ(count(svg, "<rect width=\"640\" height=\"480\" fill=\"#00AA00\"/>"), 1);
    EXPECT_EQ(count(svg, "viewBox=\"0 0 640 480\""), 1);
}

}  // namespace
