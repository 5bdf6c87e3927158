/*
 * Sets up the graphics screen around the table. initTableGraphics starts graphics and records the
 * screen's size and colour count in the file-wide facts, which every other function here reads;
 * the frame colour is always the highest colour index. drawTitleBar clears the screen, measures
 * the text height, writes the title, narrows the viewport below it, draws the border and selects
 * the table area. drawHelpBar widens the viewport to the whole screen to box the bottom line, then
 * returns to the table area. Both areas are placed from frameTextHeight, so they match the screen
 * only once drawTitleBar has measured it.
 */
#include "ptable/table_frame.h"

#include "graphics/drawing_style.h"
#include "graphics/graphics_system.h"
#include "graphics/shapes.h"
#include "graphics/text.h"
#include "graphics/viewport.h"
#include "language/language.h"
#include "screen/graphics_start.h"

namespace ptable {

namespace {

// What initTableGraphics and drawTitleBar record about the screen.
struct ScreenFacts {
    int screenMaxX = 639;
    int screenMaxY = 479;
    int colourCount = 16;     // the frame colour is colourCount - 1
    int frameTextHeight = 8;  // the height of "H" in the frame's text style
};
ScreenFacts facts;

// The error prefix is used both when graphics fail to start and when setFrameTextStyle fails.
constexpr screen::GraphicsStartMessages startMessages{
    // TRANSLATORS: written on standard output when the periodic table finds no VGA adapter.
    .notVga = language::noop("VGA monitor required!         ").data(),
    // TRANSLATORS: written on standard output before a graphics error's text when the periodic table cannot start.
    .errorPrefix = language::noop(" Graphics System Error: ").data()};

// Leaves the justification centred and top for later text; x is half the screen width, 319 for a
// 639 maximum.
void centredText(int y, const char* text) {
    graphics::setTextJustify(graphics::HorizontalJustify::centre, graphics::VerticalJustify::top);
    graphics::drawText(facts.screenMaxX / 2, y, text);
}

}  // namespace

void resetScreenFacts() { facts = ScreenFacts{}; }

void initTableGraphics() {
    screen::startGraphicsOrEnd(graphics::DriverRequest::detect, startMessages);
    facts.colourCount = graphics::highestColour() + 1;
    facts.screenMaxX = graphics::maxX();
    facts.screenMaxY = graphics::maxY();
}

void setFrameTextStyle() {
    graphics::graphicsError();  // an earlier error is not this one's
    graphics::setTextStyle(graphics::Font::bitmap8x8, graphics::TextDirection::horizontal, 1);
    const graphics::GraphicsError error = graphics::graphicsError();
    if (error == graphics::GraphicsError::none) return;
    // Graphics are closed before the error text is written and the program ends.
    graphics::closeGraphics();
    screen::endWithGraphicsError(startMessages.errorPrefix, error);
}

void drawTitleBar(const char* title) {
    graphics::clearScreen();
    graphics::setColour(facts.colourCount - 1);
    graphics::setViewport(0, 0, facts.screenMaxX, facts.screenMaxY, graphics::Clipping::on);
    // Measured with whatever text style is current, before setFrameTextStyle; with h = 8 the title
    // strip is 12 pixels high and the table area becomes (1, 13)-(638, 466).
    facts.frameTextHeight = graphics::textHeight("H");
    setFrameTextStyle();
    centredText(2, title);
    const int h = facts.frameTextHeight;
    graphics::setViewport(0, h + 4, facts.screenMaxX, facts.screenMaxY - h - 4, graphics::Clipping::on);
    drawFrameBorder();
    selectTableArea();
}

void drawFrameBorder() {
    graphics::setColour(facts.colourCount - 1);
    graphics::setLineStyle(graphics::LineStyle::solid);
    const graphics::Viewport view = graphics::viewport();
    // Viewport-relative corners, so the four lines lie on the viewport's own edges.
    graphics::rectangle(0, 0, view.right - view.left, view.bottom - view.top);
}

void drawHelpBar(const char* help) {
    graphics::setViewport(0, 0, facts.screenMaxX, facts.screenMaxY, graphics::Clipping::on);
    graphics::setColour(facts.colourCount - 1);
    setFrameTextStyle();
    graphics::setTextJustify(graphics::HorizontalJustify::centre, graphics::VerticalJustify::top);
    graphics::setLineStyle(graphics::LineStyle::solid);
    graphics::setFillStyle(graphics::FillPattern::empty, 0);
    const int h = graphics::textHeight("H");
    // The empty pattern fills the strip in the background colour, erasing anything drawn there
    // before the box and text.
    graphics::bar(0, facts.screenMaxY - h - 4, facts.screenMaxX, facts.screenMaxY);
    graphics::rectangle(0, facts.screenMaxY - h - 4, facts.screenMaxX, facts.screenMaxY);
    // Two pixels below the box's top: with h = 8 the box spans y 467 to 479 and the text starts at
    // 469.
    centredText(facts.screenMaxY - h - 2, help);
    selectTableArea();
}

void selectTableArea() {
    const int h = facts.frameTextHeight;
    graphics::setViewport(1, h + 5, facts.screenMaxX - 1, facts.screenMaxY - h - 5, graphics::Clipping::on);
}

}  // namespace ptable
