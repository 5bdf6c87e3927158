/*
 * Checks the ring-system drawings returned by ringSystemDrawings(): how many there are and that
 * their titles are distinct, that they stay on screen in the formula font, where titles sit, how
 * large labels are, where heteroatoms are written, and how related drawings match one another. The
 * helpers look a drawing up by exact title and compare rings, labels and circle flags. With them a
 * test can state that two drawings differ only in one respect. A title missing from the catalogue
 * records a failure but lets the test go on with an empty drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/catalogue.h"
#include "tests/formula/ring_catalogue_checks.h"

using namespace formula;
using namespace ring_catalogue_checks;

namespace {

// Linear search by exact title. On a miss it records a non-fatal failure and returns a
// default-constructed static drawing, so the caller keeps running and its later checks fail on
// empty rings and labels instead of reading a dangling reference.
const FormulaDrawing& ringDrawing(std::string_view title) {
    for (const FormulaDrawing& drawing : ringSystemDrawings()) {
        if (drawing.title == title) return drawing;
    }
    ADD_FAILURE() << "no ring drawing titled " << title;
    static const FormulaDrawing none;
    return none;
}

// Pairs rings in order and compares shape, anchor and size, ignoring the circle flag. The
// four-iterator std::equal also returns false when the ring counts differ.
bool sameRingsApartFromCircles(const FormulaDrawing& a, const FormulaDrawing& b) {
    return std::equal(a.rings.begin(), a.rings.end(), b.rings.begin(), b.rings.end(), [](const Ring& x, const Ring& y) {
        return x.shape == y.shape && x.anchor == y.anchor && x.size == y.size;
    });
}

bool sameLabels(std::span<const Label> a, std::span<const Label> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Label& x, const Label& y) {
        // Texts are compared as string_view, so their contents are compared and not their
        // pointers; position and magnification must match as well, and so must the label counts.
        return std::string_view(x.text) == y.text && x.at == y.at && x.magnification == y.magnification;
    });
}

// One flag per ring, in ring order, so comparing against a vector literal checks both the ring
// count and which rings carry an inner circle.
std::vector<bool> circleFlags(const FormulaDrawing& drawing) {
    std::vector<bool> flags;
    for (const Ring& ring : drawing.rings) flags.push_back(ring.circle);
    return flags;
}

}  // namespace

TEST(RingSystemCatalogue, HoldsFortyEightDistinctTitlesAllReachableFromTheNameTable) {
    std::set<std::string_view> titles;
    for (const FormulaDrawing& drawing : ringSystemDrawings()) {
        EXPECT_TRUE(nameTableTitles.contains(drawing.title)) << drawing.title;
        // A false second from insert means the title was already seen, so the repeated title is
        // reported by name.
        EXPECT_TRUE(titles.insert(drawing.title).second) << drawing.title << " twice";
        EXPECT_FALSE(drawing.rings.empty()) << drawing.title;
    }
    // Checked after the loop so that every bad drawing is still reported by its title first.
    EXPECT_EQ(ringSystemDrawings().size(), 48u);
}

TEST(RingSystemCatalogue, DrawsEveryStepInsideTheScreenInTheFormulaFont) {
    for (const FormulaDrawing& drawing : ringSystemDrawings()) {
        expectDrawnInsideTheScreen(drawing);
        expectOnlyFormulaFontCharacters(drawing);
        expectNoStepRepeated(drawing);
        expectSubscriptsFollowTheirText(drawing);
    }
}

TEST(RingSystemCatalogue, OnlyTheFortyCharacterTitleStartsAtTheLeftEdgeAndEndsAtTheRightOne) {
    for (const FormulaDrawing& drawing : ringSystemDrawings()) {
        SCOPED_TRACE(drawing.title);
        // Magnification 2 gives 16-pixel cells, as the heteroatom test's 8 * magnification shows.
        // The 40-character title starting at x 0 therefore spans 640 pixels and ends at 639. Every
        // other title keeps the default position and must end by 627.
        const TextBox title = boxOf(drawing.title, drawing.titleAt.x, drawing.titleAt.y, 2);
        if (std::string_view(drawing.title) == "p-CYMENE, or 4-ISOPROPYL-1-METHYLBENZENE") {
            EXPECT_EQ(drawing.titleAt, (Point{0, 460}));
            EXPECT_EQ(title.right, 639);
        } else {
            EXPECT_EQ(drawing.titleAt, defaultTitlePosition);
            EXPECT_LE(title.right, 627);
        }
    }
}

TEST(RingSystemCatalogue, SizesLabelsAsEachDrawingDoes) {
    struct Case {
        std::string_view title;
        LabelSizes sizes;
    };
    // One expected label sizing per drawing title.
    const Case cases[] = {
        {"BENZENE", LabelSizes::none},
        {"CYCLOHEXANE", LabelSizes::none},
        {"1,4-DIOXANE", LabelSizes::allThree},
        {"PYRIDINE, AZINE", LabelSizes::allThree},
        {"NAPHTALENE", LabelSizes::none},
        {"TETRAHYDRONAPHTALENE", LabelSizes::none},
        {"DEKAHYDRONAPHTALENE", LabelSizes::none},
        {"QUINOLINE", LabelSizes::allThree},
        {"ISOQUINOLINE", LabelSizes::allThree},
        {"ANTHRACENE", LabelSizes::none},
        {"PHENANTHRENE", LabelSizes::none},
        {"CYCLOPENTANE", LabelSizes::none},
        {"TETRAHYDROFURAN", LabelSizes::allThree},
        {"TETRAHYDROTHIOPHENE", LabelSizes::allThree},
        {"FURAN", LabelSizes::allThree},
        {"THIOPHENE, THIOL", LabelSizes::allThree},
        {"PHENOL", LabelSizes::allTwo},
        {"CHLOROBENZENE", LabelSizes::allTwo},
        {"BROMOBENZENE", LabelSizes::allTwo},
        {"THIOPHENOL", LabelSizes::allTwo},
        {"ANILINE, PHENYLAMINE", LabelSizes::allTwo},
        {"NITROBENZENE", LabelSizes::allTwo},
        {"TOLUENE, METHYLBENZENE", LabelSizes::allTwo},
        {"BENZALDEHYDE, BENZENECARBALDEHYDE", LabelSizes::allTwo},
        {"BENZENECARBOXYLIC (BENZOIC) ACID", LabelSizes::allTwo},
        {"CYCLOHEXANOL", LabelSizes::allTwo},
        {"CYCLOPENTANOL", LabelSizes::allTwo},
        {"PYRROLE, AZOLE", LabelSizes::allThree},
        {"PYRAZOLE, or 1,2-DIAZOLE", LabelSizes::allThree},
        {"IMIDAZOLE, or 1,3-DIAZOLE", LabelSizes::allThree},
        {"PYRIDAZINE, or 1,2-DIAZINE", LabelSizes::allThree},
        {"PYRIMIDINE, or 1,3-DIAZINE", LabelSizes::allThree},
        {"PYRAZINE, or 1,4-DIAZINE", LabelSizes::allThree},
        {"INDOLE", LabelSizes::allThree},
        {"ACRIDINE, or 9-AZAANTHRACENE", LabelSizes::allThree},
        {"o-XYLENE, or 1,2-DIMETHYLBENZENE", LabelSizes::atomsThree},
        {"m-XYLENE, or 1,3-DIMETHYLBENZENE", LabelSizes::atomsThree},
        {"p-XYLENE, or 1,4-DIMETHYLBENZENE", LabelSizes::atomsThree},
        {"MESITYLENE, or 1,3,5-TRIMETHYLBENZENE", LabelSizes::atomsThree},
        {"CUMENE, ISOPROPYLBENZENE", LabelSizes::atomsThree},
        {"p-CYMENE, or 4-ISOPROPYL-1-METHYLBENZENE", LabelSizes::atomsThree},
        {"STYRENE, VINYLBENZENE", LabelSizes::atomsThree},
        {"1,4-DIVINYLBENZENE", LabelSizes::atomsThree},
        {"1,2-DIMETHYLNAPHTALENE", LabelSizes::allThree},
        {"9-ETHYLANTHRACENE", LabelSizes::atomsThree},
        {"BIPHENYL", LabelSizes::none},
        {"STILBENE, or 1,2-DIPHENYLETHYLENE", LabelSizes::allThree},
        {"1,4-DIPHENYLBUTANE", LabelSizes::allTwo},
    };
    // Fatal if the table and the catalogue differ in length, so adding or removing a drawing
    // without updating this table stops the test.
    ASSERT_EQ(std::size(cases), ringSystemDrawings().size());
    for (const Case& c : cases) expectLabelSizes(ringDrawing(c.title), c.sizes);
}

// "1,2-DIMETHYLNAPHTALENE" is the one methyl-bearing ring drawing whose
// subscripts are as large as their C and H.
TEST(RingSystemCatalogue, DimethylnaphtaleneDrawsItsSubscriptThreesAtMagnificationThree) {
    // Counts labels whose whole text is "3"; both of them must be drawn at magnification 3.
    int threes = 0;
    for (const Label& label : ringDrawing("1,2-DIMETHYLNAPHTALENE").labels) {
        if (std::string_view(label.text) != "3") continue;
        ++threes;
        EXPECT_EQ(label.magnification, 3);
    }
    EXPECT_EQ(threes, 2);
}

// A heteroatom is written over a ring vertex: the letter's own cell (the
// middle one of " O ") covers a point of a ring outline.
TEST(RingSystemCatalogue, WritesEveryRingHeteroatomOverARingVertex) {
    int heteroatoms = 0;
    for (const FormulaDrawing& drawing : ringSystemDrawings()) {
        for (const Label& label : drawing.labels) {
            const std::string_view text(label.text);
            const std::size_t letter = text.find_first_not_of(' ');
            // Only labels at magnification 3 that hold some non-space character are considered.
            if (label.magnification != 3 || letter == std::string_view::npos) continue;
            // Keeps texts whose single non-space character is N, O or S. For " O ", letter is 1
            // and the last non-space index is also 1.
            if (text.find_last_not_of(' ') != letter || std::string_view("NOS").find(text[letter]) == text.npos) {
                continue;
            }
            ++heteroatoms;
            SCOPED_TRACE(std::string(drawing.title) + " \"" + label.text + "\"");
            // 8 pixels per magnification unit gives a 24-pixel cell. For " O " at x 100, the
            // letter's cell is the box of one character drawn at x 124.
            const int cell = 8 * label.magnification;
            const TextBox letterCell = boxOf("X", label.at.x + cell * static_cast<int>(letter), label.at.y, 3);
            bool onAVertex = false;
            for (const Ring& ring : drawing.rings) {
                // A vertex of any ring inside that cell is enough.
                for (const ScreenPoint vertex : verticesOf(ring)) onAVertex = onAVertex || contains(letterCell, vertex);
            }
            EXPECT_TRUE(onAVertex);
        }
    }
    // A lower bound, so a filter that matched nothing, or almost nothing, cannot pass silently.
    EXPECT_GE(heteroatoms, 20);
}

TEST(RingSystemCatalogue, SaturatedAndAromaticTwinsDifferOnlyInTheirCircles) {
    struct Case {
        std::string_view title;
        std::string_view twin;
        std::vector<bool> circles;
        std::vector<bool> twinCircles;
    };
    const Case cases[] = {
        {"BENZENE", "CYCLOHEXANE", {true}, {false}},
        {"NAPHTALENE", "TETRAHYDRONAPHTALENE", {true, true}, {true, false}},
        {"NAPHTALENE", "DEKAHYDRONAPHTALENE", {true, true}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " / " + std::string(c.twin));
        const FormulaDrawing& drawing = ringDrawing(c.title);
        const FormulaDrawing& twin = ringDrawing(c.twin);
        EXPECT_TRUE(sameRingsApartFromCircles(drawing, twin));
        EXPECT_EQ(circleFlags(drawing), c.circles);
        EXPECT_EQ(circleFlags(twin), c.twinCircles);
        // The twins must be drawn from rings alone.
        EXPECT_TRUE(drawing.lines.empty() && twin.lines.empty());
        EXPECT_TRUE(drawing.labels.empty() && twin.labels.empty());
    }
}

// The unsaturated rings are their saturated counterparts plus four lines that
// double the two side bonds: two beside each vertical side of the pentagon.
TEST(RingSystemCatalogue, FuranAndThiopheneAreTheirSaturatedRingsWithTwoSidesDoubled) {
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"FURAN", "TETRAHYDROFURAN"},
        {"THIOPHENE, THIOL", "TETRAHYDROTHIOPHENE"},
    };
    for (const auto& [unsaturated, saturated] : pairs) {
        SCOPED_TRACE(unsaturated);
        const FormulaDrawing& drawing = ringDrawing(unsaturated);
        const FormulaDrawing& plain = ringDrawing(saturated);
        EXPECT_TRUE(sameRingsApartFromCircles(drawing, plain));
        EXPECT_EQ(circleFlags(drawing), circleFlags(plain));
        // The unsaturated drawing must add nothing but lines: same rings, same circles, same
        // labels.
        EXPECT_TRUE(sameLabels(drawing.labels, plain.labels));
        EXPECT_TRUE(plain.lines.empty());
        ASSERT_EQ(drawing.lines.size(), 4u);
        ASSERT_EQ(drawing.rings.size(), 1u);
        // Vertices 0 and 3 are taken as lying on the pentagon's left and right vertical sides.
        const std::vector<ScreenPoint> vertices = verticesOf(drawing.rings[0]);
        const int leftSide = vertices[0].x;
        const int rightSide = vertices[3].x;
        int besideLeft = 0;
        int besideRight = 0;
        for (const Line& line : drawing.lines) {
            EXPECT_EQ(line.from.x, line.to.x);  // parallel to the vertical sides
            // Counts lines strictly inside a side by less than 20 pixels. With the left side at x
            // 200, lines at x 201 to 219 count.
            if (line.from.x > leftSide && line.from.x < leftSide + 20) ++besideLeft;
            if (line.from.x < rightSide && line.from.x > rightSide - 20) ++besideRight;
        }
        EXPECT_EQ(besideLeft, 2);
        EXPECT_EQ(besideRight, 2);
    }
}

// The monosubstituted benzenes share the aromatic ring and the bond up from
// its top vertex; the substituent sits over the bond's upper end.
TEST(RingSystemCatalogue, MonosubstitutedBenzenesHangTheirSubstituentOnTheTopVertexBond) {
    const std::string_view members[] = {
        "PHENOL",
        "CHLOROBENZENE",
        "BROMOBENZENE",
        "THIOPHENOL",
        "ANILINE, PHENYLAMINE",
        "NITROBENZENE",
        "TOLUENE, METHYLBENZENE",
        "BENZALDEHYDE, BENZENECARBALDEHYDE",
        "BENZENECARBOXYLIC (BENZOIC) ACID",
    };
    // The first member is the reference that every other member's ring is compared against.
    const FormulaDrawing& first = ringDrawing(members[0]);
    for (const std::string_view title : members) {
        SCOPED_TRACE(title);
        const FormulaDrawing& drawing = ringDrawing(title);
        ASSERT_EQ(drawing.rings.size(), 1u);
        ASSERT_EQ(drawing.lines.size(), 1u);
        ASSERT_FALSE(drawing.labels.empty());
        EXPECT_TRUE(sameRingsApartFromCircles(drawing, first));
        EXPECT_EQ(circleFlags(drawing), std::vector<bool>{true});
        // Vertex 2 is taken as the ring's top vertex.
        const ScreenPoint top = verticesOf(drawing.rings[0])[2];
        const Line& bond = drawing.lines[0];
        // The bond must start exactly at that vertex; the vertex's coordinates are narrowed to the
        // 16-bit Point type for the comparison.
        EXPECT_EQ(bond.from, (Point{static_cast<std::int16_t>(top.x), static_cast<std::int16_t>(top.y)}));
        // The bond is vertical, since its end keeps the top vertex's x.
        EXPECT_EQ(bond.to.x, top.x);
        // The substituent is taken as the first label.
        const TextBox substituent = boxOf(drawing.labels[0]);
        EXPECT_GE(bond.to.x, substituent.left);
        EXPECT_LE(bond.to.x, substituent.right);
        // The bond's end lies horizontally within the label's box, with its y in the range from
        // just past the box's bottom to 8 pixels beyond it. With a bottom of 150, to.y must be
        // between 151 and 158.
        EXPECT_GT(bond.to.y, substituent.bottom);
        EXPECT_LE(bond.to.y, substituent.bottom + 8);
    }
}
