/*
 * Checks the catalogue of natural-product formula drawings against the shared ring-catalogue rules
 * and against facts about single drawings. Each test walks naturalProductDrawings() or finds one
 * drawing by exact title through naturalProduct, then compares titles, label magnifications,
 * rings, lines and label positions with fixed expectations. The screen, font, repetition and
 * subscript rules come from ring_catalogue_checks, so a change there changes what these tests
 * demand. A lookup that misses records a failure and hands back a default drawing, so the rest of
 * the test keeps running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "formula/catalogue.h"
#include "tests/formula/ring_catalogue_checks.h"

using namespace formula;
using namespace ring_catalogue_checks;

namespace {

// Linear search by exact title. On a miss it records a non-fatal failure and returns a
// function-local static default-constructed drawing, so callers always get a valid reference and
// their ASSERT guards end the test.
const FormulaDrawing& naturalProduct(std::string_view title) {
    for (const FormulaDrawing& drawing : naturalProductDrawings()) {
        if (drawing.title == title) return drawing;
    }
    ADD_FAILURE() << "no natural product titled " << title;
    static const FormulaDrawing none;
    return none;
}

// The text is compared by its characters through string_view. Position and magnification must
// match as well.
bool sameLabel(const Label& a, const Label& b) {
    return std::string_view(a.text) == b.text && a.at == b.at && a.magnification == b.magnification;
}

// Index 0 is the reference drawing that the other two members are compared against.
const std::string_view morphineFamily[] = {
    "MORPHINE",
    "CODEINE, O-METHYLMORPHINE",
    "HEROINE, or 3,6-DIACETYLMORPHINE",
};

}  // namespace

// set::insert reports a duplicate through .second being false, so a title listed twice fails with
// its own message.
TEST(NaturalProductCatalogue, HoldsTwelveDistinctTitlesAllReachableFromTheNameTable) {
    std::set<std::string_view> titles;
    for (const FormulaDrawing& drawing : naturalProductDrawings()) {
        EXPECT_TRUE(nameTableTitles.contains(drawing.title)) << drawing.title;
        EXPECT_TRUE(titles.insert(drawing.title).second) << drawing.title << " twice";
    }
    EXPECT_EQ(naturalProductDrawings().size(), 12u);
}

// Each shared check opens its own SCOPED_TRACE, so a failure names the drawing.
TEST(NaturalProductCatalogue, DrawsEveryStepInsideTheScreenInTheFormulaFont) {
    for (const FormulaDrawing& drawing : naturalProductDrawings()) {
        expectDrawnInsideTheScreen(drawing);
        expectOnlyFormulaFontCharacters(drawing);
        expectNoStepRepeated(drawing);
        expectSubscriptsFollowTheirText(drawing);
    }
}

TEST(NaturalProductCatalogue, TitlesStandAtTheUsualPlaceAndTheLongestEndsAtColumn627) {
    int longest = 0;
    for (const FormulaDrawing& drawing : naturalProductDrawings()) {
        SCOPED_TRACE(drawing.title);
        EXPECT_EQ(drawing.titleAt, defaultTitlePosition);
        // boxOf gives right = x + 16·length − 1 at magnification 2. A 38-character title such as
        // the nicotine one ends at 627 when titles start at x 20.
        longest = std::max(longest, boxOf(drawing.title, drawing.titleAt.x, drawing.titleAt.y, 2).right);
    }
    EXPECT_EQ(longest, 627);
}

TEST(NaturalProductCatalogue, EstradiolTitleEndsInTheBetaOfThePcCharacterSet) {
    // The escape \xE1 is the title's last byte: twelve visible characters plus that byte make the
    // 13 checked below.
    const std::string_view title = naturalProduct("ESTRADIOL-17\xE1").title;
    // This guards title.back(), which would read out of range on the empty title of a missed
    // lookup.
    ASSERT_FALSE(title.empty());
    // The cast to unsigned char is needed because plain char may be signed, where this byte would
    // compare as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(title.back()), 0xE1);
    EXPECT_EQ(title.size(), 13u);
}

TEST(NaturalProductCatalogue, OnlyCaffeineIsDrawnWithoutRingOutlines) {
    for (const FormulaDrawing& drawing : naturalProductDrawings()) {
        // An empty rings list must coincide with a CAFFEINE title, so caffeine must have no rings
        // and every other drawing at least one.
        EXPECT_EQ(drawing.rings.empty(), std::string_view(drawing.title).starts_with("CAFFEINE")) << drawing.title;
    }
}

TEST(NaturalProductCatalogue, SizesLabelsAsEachDrawingDoes) {
    struct Case {
        std::string_view title;
        LabelSizes sizes;
    };
    const Case cases[] = {
        {"MORPHINE", LabelSizes::allThree},
        {"CODEINE, O-METHYLMORPHINE", LabelSizes::allThree},
        {"HEROINE, or 3,6-DIACETYLMORPHINE", LabelSizes::allThree},
        {"ESTRADIOL-17\xE1", LabelSizes::allTwo},
        {"CONIINE, 2-PROPYLPIPERIDINE", LabelSizes::allThree},
        {"NICOTINE, 1-METHYL-2-PYRIDYLPYROLIDINE", LabelSizes::allThree},
        {"CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE", LabelSizes::allThree},
        {"PAPAVERINE", LabelSizes::allTwo},
        {"QUININ", LabelSizes::allTwo},
        {"COCAINE, BENZOYLMETHYLECGONINE", LabelSizes::atomsThree},
        {"RESERPINE", LabelSizes::allTwo},
        {"STRYCHNINE", LabelSizes::allTwo},
    };
    // A drawing added to the catalogue without a row here changes the count and fails before any
    // per-drawing check runs.
    ASSERT_EQ(std::size(cases), naturalProductDrawings().size());
    for (const Case& c : cases) expectLabelSizes(naturalProduct(c.title), c.sizes);
}

// The three members share every ring, every line and the first twelve labels,
// the last of them the "O" at 455,371 that starts the lower-right group; each
// then completes that group along its line and writes the lower-left group
// from 90,380.
TEST(NaturalProductCatalogue, MorphineFamilyDiffersOnlyInItsTwoOxygenGroups) {
    const FormulaDrawing& morphine = naturalProduct(morphineFamily[0]);
    // shared is a count, so labels[shared - 1] is the twelfth label.
    constexpr std::size_t shared = 12;
    ASSERT_GT(morphine.labels.size(), shared);
    EXPECT_EQ(std::string_view(morphine.labels[shared - 1].text), "O");
    EXPECT_EQ(morphine.labels[shared - 1].at, (Point{455, 371}));
    for (const std::string_view title : morphineFamily) {
        SCOPED_TRACE(title);
        const FormulaDrawing& member = naturalProduct(title);
        ASSERT_GT(member.labels.size(), shared);
        // The four-iterator std::equal also fails when the two lists differ in length.
        EXPECT_TRUE(std::equal(member.rings.begin(), member.rings.end(), morphine.rings.begin(), morphine.rings.end(),
                               [](const Ring& a, const Ring& b) {
                                   return a.shape == b.shape && a.anchor == b.anchor && a.size == b.size &&
                                          a.circle == b.circle;
                               }));
        EXPECT_TRUE(std::equal(member.lines.begin(), member.lines.end(), morphine.lines.begin(), morphine.lines.end(),
                               [](const Line& a, const Line& b) { return a.from == b.from && a.to == b.to; }));
        // The three-iterator form reads twelve labels from morphine, which the ASSERT_GT on
        // morphine's size has already made safe.
        EXPECT_TRUE(
            std::equal(member.labels.begin(), member.labels.begin() + shared, morphine.labels.begin(), sameLabel));
        int lowerLeftStarts = 0;
        for (std::size_t i = shared; i < member.labels.size(); ++i) {
            const Label& label = member.labels[i];
            SCOPED_TRACE(label.text);
            // x < 300 separates the two groups: the lower-left one starts at x 90, and the
            // lower-right one lies beyond 455.
            const bool lowerLeft = label.at.x < 300;
            if (lowerLeft) {
                // A tolerance of 10 admits subscripts drawn 5 to 15 pixels below y 380.
                EXPECT_NEAR(label.at.y, 380, 10);  // the group's text or its subscript
                if (label.at == Point{90, 380}) ++lowerLeftStarts;
            } else {
                EXPECT_NEAR(label.at.y, 371, 12);
                EXPECT_GT(label.at.x, 455);
            }
        }
        // Exactly one label may start at 90,380, so each member writes its lower-left group's
        // first text once.
        EXPECT_EQ(lowerLeftStarts, 1);
    }
}

// "CH OOC" leaves the cell after "CH" empty for its subscript, and another
// subscript ends on the last pixel column of the screen.
TEST(NaturalProductCatalogue, ReserpineFitsSubscriptsIntoTheGapOfItsEsterAndAtTheRightEdge) {
    const FormulaDrawing& reserpine = naturalProduct("RESERPINE");
    const auto ester = std::find_if(reserpine.labels.begin(), reserpine.labels.end(),
                                    [](const Label& label) { return std::string_view(label.text) == "CH OOC"; });
    ASSERT_NE(ester, reserpine.labels.end());
    // Two cells of 8·m pixels past the ester's start is the left edge of its third cell, the space
    // after "CH". At magnification 2 that is 32 pixels right of the ester.
    const int gapX = ester->at.x + 8 * ester->magnification * 2;
    bool inTheGap = false;
    int rightmost = 0;
    for (const Label& label : reserpine.labels) {
        if (std::string_view(label.text) != "3") continue;
        const TextBox box = boxOf(label);
        // The bottom must pass the ester's last pixel row, so the subscript sits lower than its
        // text and at the same size.
        if (label.at.x == gapX && box.bottom > ester->at.y + 8 * ester->magnification - 1 &&
            label.magnification == ester->magnification) {
            inTheGap = true;
        }
        rightmost = std::max(rightmost, box.right);
    }
    EXPECT_TRUE(inTheGap);
    // 639 is the last pixel column of the 640-pixel-wide screen.
    EXPECT_EQ(rightmost, 639);
}
