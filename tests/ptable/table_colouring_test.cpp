// The colouring of the table by a property: the numbers the data file's
// texts give, the ramps of each display kind against the palettes they are
// seen and printed in, where a value falls on its ramp, and the order in
// which the colouring key goes through the properties.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>

#include "host/pictures/paper.h"
#include "platform/display_render.h"
#include "ptable/colour_ramp.h"
#include "ptable/element_property.h"
#include "ptable/table_view.h"

namespace {

using ptable::ElementProperty;

TEST(ElementProperty, TheFilesTextsGiveTheirNumbersAndNothingElseDoes) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"-259.16", -259.16}, {"0.0899", 0.0899},    {"3422", 3422.0},        {"[294]", 294.0},
        {" 1.83", 1.83},      {"+3.5", 3.5},         {"22590\n", 22590.0},    {"-", std::nullopt},
        {"", std::nullopt},   {"[]", std::nullopt},  {"1.2.3", std::nullopt}, {"abc", std::nullopt},
        {".", std::nullopt},  {"12a", std::nullopt}, {"[12", std::nullopt},   {"- 5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const std::optional<double> value = ptable::propertyValue(text);
        ASSERT_EQ(value.has_value(), expected.has_value());
        if (expected) {
            EXPECT_DOUBLE_EQ(*value, *expected);
        }
    }
}

TEST(ElementProperty, EachPropertyReadsItsOwnFieldOfTheRecord) {
    ptable::ElementRecord record;
    const auto set = [](auto& slot, const char* text) { std::snprintf(slot.data(), slot.size(), "%s", text); };
    set(record.meltingPoint, "1538");
    set(record.boilingPoint, "2861");
    set(record.electronegativity, "1.83");
    set(record.density, "7874");
    set(record.atomicMass, "55.845");
    EXPECT_EQ(ptable::propertyText(record, ElementProperty::meltingPoint), "1538");
    EXPECT_EQ(ptable::propertyText(record, ElementProperty::boilingPoint), "2861");
    EXPECT_EQ(ptable::propertyText(record, ElementProperty::electronegativity), "1.83");
    EXPECT_EQ(ptable::propertyText(record, ElementProperty::density), "7874");
    EXPECT_EQ(ptable::propertyText(record, ElementProperty::atomicMass), "55.845");
}

TEST(ColourRamp, AValueFallsOnTheStepOfItsPartOfTheRange) {
    struct Case {
        double value, lowest, highest;
        int steps, step;
    };
    const Case cases[] = {
        {0.7, 0.7, 3.98, 5, 0},                                    // the lowest value: the first step
        {3.98, 0.7, 3.98, 5, 4},                                   // the highest: the last
        {2.34, 0.7, 3.98, 5, 2},                                   // the middle: the middle step
        {1.355, 0.7, 3.98, 5, 0},                                  // just below the first fifth
        {1.357, 0.7, 3.98, 5, 1},                                  // just above it
        {-272.2, -272.2, 3422, 3, 0}, {1575, -272.2, 3422, 3, 1},  // the middle of three
        {3422, -272.2, 3422, 3, 2},   {-300, -272.2, 3422, 5, 0},  // outside the range: held to its ends
        {4000, -272.2, 3422, 5, 4},   {5, 5, 5, 5, 0},             // a range of one value
    };
    for (const Case& c : cases) EXPECT_EQ(ptable::rampStep(c.value, c.lowest, c.highest, c.steps), c.step) << c.value;
}

TEST(ColourRamp, AValueThatIsNotKnownHasTheColourOfItsOwn) {
    for (const bool colourDisplay : {true, false}) {
        const ptable::ColourRamp& ramp = ptable::colourRamp(colourDisplay);
        EXPECT_EQ(ptable::rampColour(ramp, std::nullopt, 0, 10), ramp.notKnown);
        EXPECT_EQ(ptable::rampColour(ramp, 0.0, 0, 10), ramp.steps.front());
        EXPECT_EQ(ptable::rampColour(ramp, 10.0, 0, 10), ramp.steps.back());
    }
}

// The ink a colour number prints in on paper.
std::uint32_t paperInk(std::uint8_t colour) { return pictures::onPaper(platform::standardPalette)[colour]; }

// The grey a colour shows as on a monochrome display: 30 % red, 59 % green,
// 11 % blue.
double grey(std::uint8_t colour) {
    const std::uint32_t rgb = platform::standardPalette[colour];
    return 0.30 * ((rgb >> 16) & 0xFF) + 0.59 * ((rgb >> 8) & 0xFF) + 0.11 * (rgb & 0xFF);
}

constexpr std::uint8_t black = 0;      // the cells' texts
constexpr std::uint8_t lightGrey = 7;  // the cell under the cursor

TEST(ColourRamp, OnAColourDisplayEveryStepIsToldApartOnTheScreenAndOnPaper) {
    const ptable::ColourRamp& ramp = ptable::colourRamp(true);
    ASSERT_EQ(ramp.steps.size(), 5u);
    std::set<std::uint32_t> shown{platform::standardPalette[ramp.notKnown]};
    std::set<std::uint32_t> printed{paperInk(ramp.notKnown)};
    for (const std::uint8_t step : ramp.steps) {
        SCOPED_TRACE(int{step});
        EXPECT_NE(step, black);
        EXPECT_NE(step, lightGrey);
        EXPECT_TRUE(shown.insert(platform::standardPalette[step]).second);
        EXPECT_TRUE(printed.insert(paperInk(step)).second);
        // Neither the cursor's colour nor the paper's white.
        EXPECT_NE(paperInk(step), paperInk(lightGrey));
        EXPECT_NE(paperInk(step), 0xFFFFFFu);
    }
    EXPECT_NE(paperInk(ramp.notKnown), paperInk(lightGrey));
    EXPECT_NE(ramp.notKnown, lightGrey);
}

TEST(ColourRamp, OnAMonochromeDisplayFewerStepsRiseInGreyAwayFromTheCursorsAndTheUnknown) {
    const ptable::ColourRamp& ramp = ptable::colourRamp(false);
    ASSERT_GE(ramp.steps.size(), 3u);
    EXPECT_LT(ramp.steps.size(), ptable::colourRamp(true).steps.size());
    double previous = grey(black);
    for (const std::uint8_t step : ramp.steps) {
        SCOPED_TRACE(int{step});
        EXPECT_GE(grey(step) - previous, 40.0);  // each step clearly lighter than the one before, and than the texts
        EXPECT_GE(std::abs(grey(step) - grey(lightGrey)), 30.0);
        EXPECT_GE(std::abs(grey(step) - grey(ramp.notKnown)), 30.0);
        previous = grey(step);
        EXPECT_NE(paperInk(step), paperInk(ramp.notKnown));
    }
    std::set<std::uint32_t> printed;
    for (const std::uint8_t step : ramp.steps) EXPECT_TRUE(printed.insert(paperInk(step)).second);
}

TEST(TableView, TheColouringKeyGoesThroughTheBlocksAndEachPropertyInTurn) {
    ptable::resetTableView();
    ASSERT_FALSE(ptable::tableView().colouredBy);
    const ElementProperty order[] = {ElementProperty::meltingPoint, ElementProperty::boilingPoint,
                                     ElementProperty::electronegativity, ElementProperty::density,
                                     ElementProperty::atomicMass};
    for (const ElementProperty property : order) {
        ptable::nextColouring();
        EXPECT_EQ(ptable::tableView().colouredBy, property);
    }
    ptable::nextColouring();
    EXPECT_FALSE(ptable::tableView().colouredBy);
    ptable::resetTableView();
}

TEST(TableView, AFreshStartKeepsTheStartEditionAndForgetsTheRest) {
    ptable::resetTableView();
    EXPECT_EQ(ptable::tableView().edition, ptable::TableEdition::original);
    ptable::switchEdition();
    ptable::nextColouring();
    EXPECT_EQ(ptable::tableView().edition, ptable::TableEdition::today);
    ptable::resetTableView();
    EXPECT_EQ(ptable::tableView().edition, ptable::TableEdition::original);
    EXPECT_FALSE(ptable::tableView().colouredBy);

    ptable::setStartEdition(ptable::TableEdition::today);
    EXPECT_EQ(ptable::tableView().edition, ptable::TableEdition::today);
    ptable::switchEdition();
    ptable::resetTableView();
    EXPECT_EQ(ptable::tableView().edition, ptable::TableEdition::today);
    ptable::setStartEdition(ptable::TableEdition::original);
    ptable::resetTableView();
}

}  // namespace
