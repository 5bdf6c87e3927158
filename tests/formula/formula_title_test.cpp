// The formula's title in the language in use: the catalogues know it by the
// English title's letters in UTF-8, a translation is drawn in the graphics
// font's bytes, and English draws the bytes it always drew.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formula/catalogue.h"
#include "formula/draw_formula.h"
#include "graphics/graphics_system.h"
#include "host/headless/graphics_trace.h"
#include "language/catalogue.h"
#include "language/language.h"
#include "tests/graphics/graphics_fixture.h"

namespace {

// Collects pointers to the drawings of the three groups, in group order. The tests expect 127 of
// them in all.
std::vector<const formula::FormulaDrawing*> everyDrawing() {
    std::vector<const formula::FormulaDrawing*> drawings;
    for (const auto part :
         {formula::openChainDrawings(), formula::ringSystemDrawings(), formula::naturalProductDrawings()}) {
        for (const formula::FormulaDrawing& drawing : part) drawings.push_back(&drawing);
    }
    return drawings;
}

// Only the first shipped catalogue with the given code is searched. With no such catalogue the
// answer is false.
bool hasEntry(std::string_view code, std::string_view context, std::string_view original) {
    for (const language::Catalogue& catalogue : language::shippedCatalogues()) {
        if (catalogue.code != code) continue;
        return std::any_of(catalogue.entries.begin(), catalogue.entries.end(), [&](const language::CatalogueEntry& e) {
            return e.context == context && e.original == original;
        });
    }
    return false;
}

TEST(FormulaTitle, TheCataloguesKnowATitleByItsFontLettersInUtf8) {
    // catalogueTitle turns the font's bytes into UTF-8 before the lookup, while a plain ASCII
    // title passes through unchanged.
    EXPECT_EQ(formula::catalogueTitle("ESTRADIOL-17\xE1"), "ESTRADIOL-17\xCE\xB2");  // β
    EXPECT_EQ(formula::catalogueTitle("m-XYLENE, or 1,3-DIMETHYLBENZENE"), "m-XYLENE, or 1,3-DIMETHYLBENZENE");
    const std::vector<const formula::FormulaDrawing*> drawings = everyDrawing();
    // Pinning the count makes an added or dropped drawing fail here rather than slipping past the
    // catalogue check.
    ASSERT_EQ(drawings.size(), 127u);
    for (const formula::FormulaDrawing* drawing : drawings) {
        // Every title must have a Czech entry in the "title" context under its UTF-8 form.
        EXPECT_TRUE(hasEntry("cs", "title", formula::catalogueTitle(drawing->title))) << drawing->title;
    }
}

// Records the graphics trace, starts the VGA driver and prepares the formula screen before each
// test. The destructor switches back to English, so a chosen language does not leak into later
// tests.
class FormulaTitleDrawn : public ::testing::Test {
protected:
    FormulaTitleDrawn() {
        fixture.machine.host.recordTrace();
        graphics::startGraphics(graphics::DriverRequest::vga);
        formula::prepareFormulaScreen();
    }
    ~FormulaTitleDrawn() override { language::chooseLanguage("en"); }
    // The trace line of the title, drawn last.
    std::string titleLine(const formula::FormulaDrawing& drawing) {
        std::vector<std::string>& trace = fixture.machine.host.trace;
        trace.clear();
        formula::drawFormula(drawing);
        return trace.empty() ? std::string() : trace.back();
    }
    graphics_testing::GraphicsFixture fixture;
};

TEST_F(FormulaTitleDrawn, EnglishDrawsEveryTitleAsItIsWritten) {
    for (const formula::FormulaDrawing* drawing : everyDrawing()) {
        const std::string line = titleLine(*drawing);
        // Compares from the first quote onward. When there is none, std::min turns npos into the
        // line's length and the substring is empty.
        EXPECT_EQ(line.substr(std::min(line.find('"'), line.size())), headless::quoteTraceText(drawing->title));
    }
}

TEST_F(FormulaTitleDrawn, CzechAndGermanDrawTheTranslationInTheFontsLetters) {
    struct Case {
        const char* language;
        const char* title;
        const char* line;
    };
    // Titles are given in the English font bytes. The ESTRADIOL case shows the Czech translation
    // keeping the same 0xE1 byte.
    const Case cases[] = {
        {"cs", "CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE", "text 20 460 2 l 15 \"KOFEIN (1,3,7-TRIMETHYLXANTHIN)\""},
        // Č is one of the letters the font gains, at 0xB1.
        {"cs", "UREA, CARBAMIDE", "text 20 460 2 l 15 \"MO\\xB1OVINA, KARBAMID\""},
        {"cs", "ESTRADIOL-17\xE1", "text 20 460 2 l 15 \"ESTRADIOL-17\\xE1\""},
        {"de", "UREA, CARBAMIDE", "text 20 460 2 l 15 \"HARNSTOFF, CARBAMID\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // An unknown language code stops the test, since the expected lines would mean nothing.
        ASSERT_TRUE(language::chooseLanguage(c.language));
        const formula::FormulaDrawing* drawing = formula::drawingTitled(c.title);
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(titleLine(*drawing), c.line);
    }
}

}  // namespace
