/*
 * Checks the catalogue of open-chain drawings, which use lines and labels and no rings. Local
 * helpers compute where a text's cells end at 8 pixels times magnification per character, find
 * drawings by title, and group drawings into families by the positions of their carbon labels. The
 * tests cover title count and uniqueness, screen bounds, the font's characters, repeated steps,
 * magnification rules, and the exact x at which the methane and ethane families place one- and
 * two-letter substituents. Helpers that find nothing record a failure and return null or an empty
 * drawing, so later checks still run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formula/catalogue.h"
#include "tests/formula/name_table_titles.h"

using namespace formula;

namespace {

using formula_tests::nameTableTitles;
using formula_tests::screenHeight;
using formula_tests::screenWidth;

bool insideScreen(Point point) {
    // The upper bounds are strict because width and height are pixel counts, so the last valid
    // column is screenWidth − 1.
    return point.x >= 0 && point.x < screenWidth && point.y >= 0 && point.y < screenHeight;
}

// The last pixel column of a text's cells: 8*m pixels per character.
int lastColumn(std::string_view text, Point at, int magnification) {
    // For example, "Cl" at x 165 and magnification 2 ends at 165 + 2·16 − 1 = 196.
    return at.x + 8 * magnification * static_cast<int>(text.size()) - 1;
}

bool cellsInsideScreen(std::string_view text, Point at, int magnification) {
    // Only the top-left corner, the last column and the last row are tested. Together they bound
    // the whole box.
    return insideScreen(at) && lastColumn(text, at, magnification) < screenWidth &&
           at.y + 8 * magnification - 1 < screenHeight;
}

// Builds failure text such as "Cl" 165,233 x2.
std::string describe(const Label& label) {
    return "\"" + std::string(label.text) + "\" " + std::to_string(label.at.x) + "," + std::to_string(label.at.y) +
           " x" + std::to_string(label.magnification);
}

const FormulaDrawing& drawing(std::string_view title) {
    for (const FormulaDrawing& candidate : openChainDrawings()) {
        if (candidate.title == title) return candidate;
    }
    ADD_FAILURE() << "no drawing titled " << title;
    static const FormulaDrawing none{};
    return none;
}

// Family members are recognised by their shared carbon labels, not by title.
bool hasLabel(const FormulaDrawing& d, std::string_view text, Point at) {
    // The text is compared by its characters, so a label matches whatever storage its text uses.
    return std::any_of(d.labels.begin(), d.labels.end(), [&](const Label& l) { return l.text == text && l.at == at; });
}
std::vector<const FormulaDrawing*> membersWith(std::initializer_list<Point> carbons) {
    std::vector<const FormulaDrawing*> members;
    for (const FormulaDrawing& d : openChainDrawings()) {
        // all_of is true for an empty point list, so calling this with no points would admit every
        // drawing.
        if (std::all_of(carbons.begin(), carbons.end(), [&](Point at) { return hasLabel(d, "C", at); })) {
            members.push_back(&d);
        }
    }
    return members;
}

// The one label of a drawing that matches; a failure when there is not exactly one.
const Label* only(const FormulaDrawing& d, bool (*where)(const Label&), std::string_view what) {
    const Label* found = nullptr;
    int count = 0;
    for (const Label& l : d.labels) {
        if (where(l)) {
            found = &l;
            ++count;
        }
    }
    EXPECT_EQ(count, 1) << what;
    return count == 1 ? found : nullptr;
}

int byWidth(const Label& label, int oneLetterX, int twoLetterX) {
    const std::size_t width = std::string_view(label.text).size();
    // A width outside 1 or 2 fails here but still gets the two-letter position, so the caller's
    // comparison reports its own mismatch.
    EXPECT_TRUE(width == 1 || width == 2) << describe(label);
    return width == 1 ? oneLetterX : twoLetterX;
}

}  // namespace

TEST(OpenChainCatalogue, HoldsSixtySevenDistinctTitlesAllReachableFromTheNameTable) {
    const auto drawings = openChainDrawings();
    EXPECT_EQ(drawings.size(), 67u);
    std::set<std::string_view> seen;
    for (const FormulaDrawing& d : drawings) {
        SCOPED_TRACE(d.title);
        EXPECT_TRUE(seen.insert(d.title).second) << "title drawn twice";
        // count must be exactly 1: a title the name table never leads to fails here.
        EXPECT_EQ(nameTableTitles.count(d.title), 1u) << "no name leads to this title";
    }
}

TEST(OpenChainCatalogue, UsesNoRingsAndDrawsEveryStepInsideTheScreen) {
    for (const FormulaDrawing& d : openChainDrawings()) {
        SCOPED_TRACE(d.title);
        EXPECT_TRUE(d.rings.empty());
        // Each open-chain drawing must draw at least one line.
        EXPECT_FALSE(d.lines.empty());
        for (const Line& l : d.lines) {
            EXPECT_TRUE(insideScreen(l.from) && insideScreen(l.to))
                << l.from.x << "," << l.from.y << "-" << l.to.x << "," << l.to.y;
        }
        for (const Label& l : d.labels) {
            EXPECT_FALSE(std::string_view(l.text).empty());
            EXPECT_TRUE(cellsInsideScreen(l.text, l.at, l.magnification)) << describe(l);
        }
        EXPECT_EQ(d.titleAt, defaultTitlePosition);
        EXPECT_TRUE(cellsInsideScreen(d.title, d.titleAt, 2));
    }
}

// Unlike the ring catalogue's font check, byte 0xE1 is not accepted here.
TEST(OpenChainCatalogue, WritesOnlyCharactersOfTheFormulaScreensFont) {
    // Space, ( ) , - . digits, capitals and the lower-case l m o p r.
    const auto allowed = [](char c) {
        return std::string_view(" (),-.lmopr").find(c) != std::string_view::npos || (c >= '0' && c <= '9') ||
               (c >= 'A' && c <= 'Z');
    };
    for (const FormulaDrawing& d : openChainDrawings()) {
        SCOPED_TRACE(d.title);
        for (const char c : std::string_view(d.title)) EXPECT_TRUE(allowed(c)) << "title character " << c;
        for (const Label& l : d.labels) {
            for (const char c : std::string_view(l.text)) EXPECT_TRUE(allowed(c)) << describe(l);
        }
    }
}

TEST(OpenChainCatalogue, LongestTitlesAreThirtyEightCharactersEndingAtColumn627) {
    std::size_t longest = 0;
    for (const FormulaDrawing& d : openChainDrawings()) longest = std::max(longest, std::string_view(d.title).size());
    EXPECT_EQ(longest, 38u);
    std::set<std::string_view> longestTitles;
    for (const FormulaDrawing& d : openChainDrawings()) {
        if (std::string_view(d.title).size() != longest) continue;
        longestTitles.insert(d.title);
        // 38 characters at 16 pixels fill 608 columns, so ending at 627 puts the title's left edge
        // at x 20.
        EXPECT_EQ(lastColumn(d.title, d.titleAt, 2), 627) << d.title;
    }
    EXPECT_EQ(longestTitles, (std::set<std::string_view>{"2-BROMO-2-CHLORO-1,1,1-TRIFLUOROETHANE",
                                                         "OXIRANE,ETHYLENE OXIDE,1.2-EPOXYETHANE"}));
}

TEST(OpenChainCatalogue, RepeatsNoStepWithinADrawing) {
    for (const FormulaDrawing& d : openChainDrawings()) {
        SCOPED_TRACE(d.title);
        for (std::size_t i = 0; i < d.lines.size(); ++i) {
            for (std::size_t j = i + 1; j < d.lines.size(); ++j) {
                const Line& a = d.lines[i];
                const Line& b = d.lines[j];
                // A line drawn in reverse counts as a repeat, because the two give the same
                // pixels.
                EXPECT_FALSE((a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from))
                    << "line " << i << " and " << j;
            }
        }
        for (std::size_t i = 0; i < d.labels.size(); ++i) {
            for (std::size_t j = i + 1; j < d.labels.size(); ++j) {
                const Label& a = d.labels[i];
                const Label& b = d.labels[j];
                // Labels are compared by text and position only; magnification is ignored.
                EXPECT_FALSE(std::string_view(a.text) == b.text && a.at == b.at) << describe(a);
            }
        }
    }
}

TEST(OpenChainCatalogue, HeptaneDrawsItsRightEndHydrogenTwiceOnePixelApart) {
    const FormulaDrawing& heptane = drawing("HEPTANE");
    // Both labels can coexist under the repeat rule above because their positions differ by one
    // row.
    for (const Point at : {Point{588, 230}, Point{588, 231}}) {
        EXPECT_TRUE(std::any_of(
            heptane.labels.begin(), heptane.labels.end(),
            [&](const Label& l) { return l.text == std::string_view("H") && l.at == at && l.magnification == 3; }))
            << at.x << "," << at.y;
    }
}

TEST(OpenChainCatalogue, MagnifiesLabelsThreefoldExactlyInTheDrawingsThatAskForIt) {
    // Drawings whose atom labels are three times the font size; the urea
    // family keeps its subscript "2"s at twice the size.
    const std::set<std::string_view> magnifiedThreefold = {
        "PROPANE",
        "1-PROPANOL",
        "2-PROPANOL",
        "PHOSGENE, CARBONYL CHLORIDE",
        "THIOPHOSGENE, THIOCARBONYL CHLORIDE",
        "UREA, CARBAMIDE",
        "THIOUREA, THIOCARBAMIDE",
        "PROPANONE, DIMETHYL KETONE, ACETONE",
        "ETHENE, ETHYLENE",
        "ETHYNE, ACETYLENE",
        "PROPADIENE, ALLENE",
        "HYDROCYANIC ACID",
        "HYDRAZINE",
        "OXIRANE,ETHYLENE OXIDE,1.2-EPOXYETHANE",
        "HEPTANE",
    };
    const std::set<std::string_view> ureaFamily = {"UREA, CARBAMIDE", "THIOUREA, THIOCARBAMIDE"};
    std::set<std::string_view> found;
    for (const FormulaDrawing& d : openChainDrawings()) {
        SCOPED_TRACE(d.title);
        // Starting at 2 lets the first label be either size. After that, sizes may only stay the
        // same or rise.
        int previous = 2;
        for (const Label& l : d.labels) {
            EXPECT_TRUE(l.magnification == 2 || l.magnification == 3) << describe(l);
            EXPECT_GE(l.magnification, previous) << "magnification 2 after 3: " << describe(l);
            previous = l.magnification;
            int expected = magnifiedThreefold.count(d.title) != 0 ? 3 : 2;
            // Together with the non-decreasing rule, the urea family's "2" subscripts must come
            // before its magnification-3 labels.
            if (ureaFamily.count(d.title) != 0 && l.text == std::string_view("2")) expected = 2;
            EXPECT_EQ(l.magnification, expected) << describe(l);
            if (l.magnification == 3) found.insert(d.title);
        }
    }
    // Equality means every listed title exists and has a magnification-3 label, and no unlisted
    // drawing has one.
    EXPECT_EQ(found, magnifiedThreefold);
}

TEST(OpenChainCatalogue, MethaneFamilyPlacesItsSubstituentsByTheirWidth) {
    // Members are drawings with a "C" at 313,232.
    const auto members = membersWith({{313, 232}});
    EXPECT_EQ(members.size(), 22u);
    for (const FormulaDrawing* d : members) {
        SCOPED_TRACE(d->title);
        // The count of five is the carbon plus its four substituents.
        EXPECT_EQ(d->labels.size(), 5u);
        const bool topQuirk = d->title == std::string_view("DICHLOROFLUOROMETHANE");
        if (const Label* left = only(
                *d, [](const Label& l) { return l.at.y == 233 && l.at.x < 313; }, "left")) {
            // The substituent row is y 233, one below the carbon's 232. "F" at 175 ends at 190 and
            // "Cl" at 165 ends at 196, both left of 200.
            EXPECT_EQ(left->at.x, byWidth(*left, 175, 165)) << describe(*left);
            EXPECT_LT(lastColumn(left->text, left->at, 2), 200) << "left label runs into the bond";
        }
        if (const Label* right = only(
                *d, [](const Label& l) { return l.at.y == 233 && l.at.x > 313; }, "right")) {
            EXPECT_EQ(right->at.x, 450) << describe(*right);
        }
        if (const Label* top = only(
                *d, [](const Label& l) { return l.at.y == 100; }, "top")) {
            EXPECT_EQ(top->at.x, topQuirk ? 300 : 313) << describe(*top);
            if (topQuirk) {
                EXPECT_STREQ(top->text, "Cl");
            }
        }
        if (const Label* bottom = only(
                *d, [](const Label& l) { return l.at.y == 370; }, "bottom")) {
            EXPECT_EQ(bottom->at.x, 313) << describe(*bottom);
        }
    }
}

TEST(OpenChainCatalogue, EthaneFamilyPlacesItsSubstituentsByTheirWidth) {
    // Members carry both carbons at y 234, 109 pixels apart.
    const auto members = membersWith({{259, 234}, {368, 234}});
    EXPECT_EQ(members.size(), 17u);
    for (const FormulaDrawing* d : members) {
        SCOPED_TRACE(d->title);
        // The count of eight is the two carbons plus six substituents.
        EXPECT_EQ(d->labels.size(), 8u);
        const bool leftQuirk = d->title == std::string_view("2,2,2-TRICHLOROETHANE-1,1-DIOL");
        if (const Label* l = only(
                *d, [](const Label& c) { return c.at.y == 234 && c.at.x < 259; }, "left end")) {
            // A one-letter end at 133 ends at column 148 and a two-letter end at 122 ends at 153.
            // The trichloro diol draws its "Cl" at 123 instead.
            EXPECT_EQ(l->at.x, leftQuirk ? 123 : byWidth(*l, 133, 122)) << describe(*l);
            if (leftQuirk) {
                EXPECT_STREQ(l->text, "Cl");
            }
        }
        if (const Label* l = only(
                *d, [](const Label& c) { return c.at.y == 234 && c.at.x > 368; }, "right end")) {
            EXPECT_EQ(l->at.x, 496) << describe(*l);
        }
        // Each row must hold one label on each side of x 320, which lies between the carbons. A
        // two-letter label starts left of its carbon: 254 for the left carbon at 259, 360 for the
        // right one at 368.
        for (const int y : {100, 368}) {
            int left = 0;
            int right = 0;
            for (const Label& l : d->labels) {
                if (l.at.y != y) continue;
                if (l.at.x < 320) {
                    ++left;
                    EXPECT_EQ(l.at.x, byWidth(l, 259, 254)) << describe(l);
                } else {
                    ++right;
                    EXPECT_EQ(l.at.x, byWidth(l, 368, 360)) << describe(l);
                }
            }
            EXPECT_EQ(left, 1) << "y " << y;
            EXPECT_EQ(right, 1) << "y " << y;
        }
    }
}
