/*
 * Draws one structural formula onto a screen that prepareFormulaScreen has set up, in the fixed
 * order rings, bond lines, labels, title. Text magnification is shared graphics state: labels
 * change it only when their size differs, and drawFormula sets it back to the title size, so the
 * next drawing starts at 2. The title is looked up for translation by its UTF-8 catalogue form,
 * then turned back into font bytes for drawing.
 */
#include "formula/draw_formula.h"

#include <cstdint>

#include "formula/ring_primitives.h"
#include "graphics/drawing_style.h"
#include "graphics/font_letters.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "language/language.h"
#include "platform/text_screen_utf8.h"

namespace formula {

namespace {

constexpr int drawingColour = 15;
constexpr int backgroundColour = 2;
constexpr int titleMagnification = 2;

// Calls setTextStyle only when the size differs, so a run of same-size labels costs no style
// change.
void selectMagnification(int magnification) {
    if (graphics::textMagnification() != magnification) {
        graphics::setTextStyle(graphics::Font::bitmap8x8, graphics::TextDirection::horizontal, magnification);
    }
}

}  // namespace

void prepareFormulaScreen() {
    graphics::setColour(drawingColour);
    graphics::setBackgroundColour(backgroundColour);
    graphics::setTextStyle(graphics::Font::bitmap8x8, graphics::TextDirection::horizontal, titleMagnification);
    graphics::setTextJustify(graphics::HorizontalJustify::left, graphics::VerticalJustify::top);
}

void drawFormula(const FormulaDrawing& drawing) {
    for (const Ring& ring : drawing.rings) drawRing(ring);
    for (const Line& line : drawing.lines) graphics::line(line.from.x, line.from.y, line.to.x, line.to.y);
    for (const Label& label : drawing.labels) {
        selectMagnification(label.magnification);
        graphics::drawText(label.at.x, label.at.y, label.text);
    }
    selectMagnification(titleMagnification);
    // The translation key is the UTF-8 form of the title's font letters, not its raw bytes.
    const std::string english = catalogueTitle(drawing.title);
    graphics::drawText(drawing.titleAt.x, drawing.titleAt.y, graphics::inFontBytes(language::tr("title", english)));
}

std::string catalogueTitle(std::string_view title) {
    std::string letters;
    for (const char c : title) platform::appendUtf8(letters, graphics::fontLetter(static_cast<std::uint8_t>(c)));
    return letters;
}

}  // namespace formula
