#include "ptable/table_legend.h"

#include <string>
#include <string_view>

#include "graphics/drawing_style.h"
#include "graphics/font_letters.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "language/language.h"
#include "screen/local_number.h"

namespace ptable {

namespace {

constexpr int white = 15;

// The legend's place in the table area: centred over columns 2 to 11, whose
// cells begin in period 4 (x 77 to 428, above y 141 where their group
// labels stand).
constexpr int centreX = 252;
constexpr int titleTop = 26;
constexpr int swatchTop = 42;
constexpr int swatchBottom = 61;
constexpr int swatchWidth = 40;
constexpr int swatchGap = 2;
constexpr int valueTop = 66;
constexpr int notKnownTop = 86;
constexpr int notKnownBottom = 101;
constexpr int labelGap = 8;  // between the not-known swatch and its name

// The property with its unit, in the language in use.
std::string_view legendTitle(ElementProperty property) {
    switch (property) {
        case ElementProperty::meltingPoint:
            // TRANSLATORS: a legend's title over the colours of the table: at most 43 characters.
            return language::tr("graphics", "Melting point, °C");
        case ElementProperty::boilingPoint:
            // TRANSLATORS: a legend's title over the colours of the table: at most 43 characters.
            return language::tr("graphics", "Boiling point, °C");
        case ElementProperty::electronegativity:
            // TRANSLATORS: a legend's title over the colours of the table: at most 43 characters.
            return language::tr("graphics", "Electronegativity");
        case ElementProperty::density:
            // TRANSLATORS: a legend's title over the colours of the table: at most 43 characters.
            return language::tr("graphics", "Density, kg. m-3");
        case ElementProperty::atomicMass:
            // TRANSLATORS: a legend's title over the colours of the table: at most 43 characters.
            return language::tr("graphics", "Relative atomic mass");
    }
    return {};
}

void swatch(int left, int top, int right, int bottom, int colour) {
    graphics::setFillStyle(graphics::FillPattern::solid, colour);
    graphics::bar(left, top, right, bottom);
}

}  // namespace

void drawLegend(ElementProperty property, const ValueRange& range, const ColourRamp& ramp) {
    graphics::setColour(white);
    graphics::setTextJustify(graphics::HorizontalJustify::centre, graphics::VerticalJustify::top);
    graphics::drawText(centreX, titleTop, graphics::inFontBytes(legendTitle(property)));
    const int steps = static_cast<int>(ramp.steps.size());
    const int rampLeft = centreX - (steps * swatchWidth + (steps - 1) * swatchGap) / 2;
    const auto stepLeft = [&](int step) { return rampLeft + step * (swatchWidth + swatchGap); };
    for (int step = 0; step < steps; ++step)
        swatch(stepLeft(step), swatchTop, stepLeft(step) + swatchWidth - 1, swatchBottom,
               ramp.steps[static_cast<std::size_t>(step)]);
    if (range.anyKnown) {
        graphics::drawText(stepLeft(0) + swatchWidth / 2, valueTop, screen::localNumber(range.lowestText));
        graphics::drawText(stepLeft(steps - 1) + swatchWidth / 2, valueTop, screen::localNumber(range.highestText));
    } else {
        // TRANSLATORS: in the legend, where no element has a value of the
        // property: at most 43 characters.
        graphics::drawText(centreX, valueTop, graphics::inFontBytes(language::tr("graphics", "no value known")));
    }
    // The not-known colour and its name, centred together.
    // TRANSLATORS: in the legend, beside the colour of a value that is not
    // known: at most 37 characters.
    const std::string notKnown = graphics::inFontBytes(language::tr("graphics", "not known"));
    const int textWidth = graphics::textWidth(notKnown);
    const int left = centreX - (swatchWidth + labelGap + textWidth) / 2;
    swatch(left, notKnownTop, left + swatchWidth - 1, notKnownBottom, ramp.notKnown);
    graphics::drawText(left + swatchWidth + labelGap + textWidth / 2, notKnownTop + 4, notKnown);
}

}  // namespace ptable
