// The table coloured by a property through the headless host: C goes through
// melting point, boiling point, electronegativity, density and relative
// atomic mass and back to the blocks; each cell is filled with its value's
// step of the ramp (worked out here from the bundled data file), a value
// not known in white, with the legend above the d block; the colouring stays
// as the cursor moves and the element box closes; a monochrome display gets
// its own ramp of greys; the pictures show it, on screen and on paper.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenario/headless_run.h"
#include "tests/scenario/table_trace.h"
#include "tests/support/png_pixels.h"

namespace {

using scenario::HeadlessRun;
using table_trace::Rect;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

const ptable_testing::PositionGrid& original = table_trace::originalPositions;
const ptable_testing::PositionGrid& today = table_trace::todayPositions;

// The ramps: five colours from light blue to light red on a colour display,
// three greys rising on a monochrome one; white for a value not known.
const std::vector<int> colourRamp{9, 11, 10, 14, 12};
const std::vector<int> monochromeRamp{8, 12, 11};
constexpr int notKnown = 15;

struct Property {
    const char* name;
    int field;           // 0-based field of the data file's line
    const char* legend;  // the legend's title as the trace quotes it
    const char* lowest;  // the lowest and highest value of the original table
    const char* highest;
};
const Property properties[] = {
    {"melting point", 4, "Melting point, \\xF8C", "-272.20", "3422"},
    {"boiling point", 5, "Boiling point, \\xF8C", "-268.93", "5930"},
    {"electronegativity", 6, "Electronegativity", "0.7", "3.98"},
    {"density", 8, "Density, kg. m-3", "0.0899", "22590"},
    {"relative atomic mass", 3, "Relative atomic mass", "1.008", "[285]"},
};

// A value of the file as a number: a mass number in brackets counts; "-" is none.
std::optional<double> valueOf(std::string text) {
    if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    if (text.empty() || text == "-") return std::nullopt;
    return std::stod(text);
}

// The bundled file's values of a field, by atomic number.
std::map<int, std::optional<double>> bundledValues(int field) {
    std::map<int, std::optional<double>> values;
    std::ifstream file(dataDirectory / "prvkyus.dat", std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string part; std::getline(parts, part, '|');) fields.push_back(part);
        values[std::stoi(fields[0])] = valueOf(fields[static_cast<std::size_t>(field)]);
    }
    return values;
}

// Each cell's fill: the range of the edition's known values cut into as many
// equal parts as the ramp has colours.
std::map<int, int> expectedFills(const ptable_testing::PositionGrid& grid, int field, const std::vector<int>& ramp) {
    const std::map<int, std::optional<double>> values = bundledValues(field);
    double lowest = 1e30, highest = -1e30;
    for (int n = 1; n <= table_trace::cellCount(grid); ++n)
        if (const std::optional<double> v = values.at(n)) {
            lowest = std::min(lowest, *v);
            highest = std::max(highest, *v);
        }
    std::map<int, int> fills;
    for (int n = 1; n <= table_trace::cellCount(grid); ++n) {
        const std::optional<double> v = values.at(n);
        if (!v) {
            fills[n] = notKnown;
            continue;
        }
        const int steps = static_cast<int>(ramp.size());
        const int step = std::min(steps - 1, static_cast<int>((*v - lowest) / (highest - lowest) * steps));
        fills[n] = ramp[static_cast<std::size_t>(step)];
    }
    return fills;
}

// The trace from the last "init" on: the screen on show.
std::vector<std::string> lastScreen(const std::vector<std::string>& trace) {
    const auto init = std::find(trace.rbegin(), trace.rend(), "init");
    return {init.base() - 1, trace.end()};
}

struct Operation {
    std::string kind;
    int a = 0, b = 0, c = 0, d = 0, colour = 0;
    std::string text;
};
// A bar (a..d its corners) or a text (a, b its centre and top) of the trace.
Operation parse(const std::string& line) {
    Operation op;
    char kind[8] = {};
    if (std::sscanf(line.c_str(), "bar %d %d %d %d %d", &op.a, &op.b, &op.c, &op.d, &op.colour) == 5) {
        op.kind = "bar";
    } else if (std::sscanf(line.c_str(), "text %d %d 1 %1s %d", &op.a, &op.b, kind, &op.colour) == 4) {
        op.kind = "text";
        op.text = line.substr(line.find('"') + 1, line.size() - line.find('"') - 2);
    }
    return op;
}

bool overlaps(const Rect& r, int left, int top, int right, int bottom) {
    return left <= r.right && right >= r.left && top <= r.bottom && bottom >= r.top;
}

// The screen of a table coloured by a property: the cells in their fills, then
// the legend between the labels and the cursor's cell.
void expectColouredScreen(const std::vector<std::string>& screen, const ptable_testing::PositionGrid& grid,
                          const table_trace::Texts& texts, const Property& property, const std::vector<int>& ramp,
                          const char* lowest, const char* highest, int cursorCell) {
    const std::map<int, int> fills = expectedFills(grid, property.field, ramp);
    const std::vector<std::string> table =
        table_trace::tableScreen(grid, texts, cursorCell, [&fills](int n) { return fills.at(n); });
    const std::size_t legendAt = table.size() - 3;
    ASSERT_GT(screen.size(), table.size());
    table_trace::expectLines(screen, 0, std::vector<std::string>(table.begin(), table.begin() + legendAt));
    table_trace::expectLines(screen, screen.size() - 3,
                             std::vector<std::string>(table.begin() + legendAt, table.end()));

    // The legend: its title, one swatch for each step of the ramp from left to
    // right, the lowest value under the first and the highest under the last,
    // and the white swatch of a value not known with its name.
    std::vector<Operation> legend;
    for (std::size_t i = legendAt; i < screen.size() - 3; ++i) legend.push_back(parse(screen[i]));
    ASSERT_EQ(legend.size(), 1 + ramp.size() + 2 + 2);
    EXPECT_EQ(legend[0].kind, "text");
    EXPECT_EQ(legend[0].text, property.legend);
    EXPECT_EQ(legend[0].colour, 15);
    for (std::size_t step = 0; step < ramp.size(); ++step) {
        const Operation& swatch = legend[1 + step];
        EXPECT_EQ(swatch.kind, "bar");
        EXPECT_EQ(swatch.colour, ramp[step]);
        if (step > 0) {
            EXPECT_GT(swatch.a, legend[step].c);
        }
    }
    const Operation& first = legend[1];
    const Operation& last = legend[ramp.size()];
    const Operation& low = legend[1 + ramp.size()];
    const Operation& high = legend[2 + ramp.size()];
    EXPECT_EQ(low.text, lowest);
    EXPECT_EQ(high.text, highest);
    EXPECT_EQ(low.a, (first.a + first.c + 1) / 2);
    EXPECT_EQ(high.a, (last.a + last.c + 1) / 2);
    EXPECT_GT(low.b, first.d);
    const Operation& unknownSwatch = legend[3 + ramp.size()];
    const Operation& unknownName = legend[4 + ramp.size()];
    EXPECT_EQ(unknownSwatch.kind, "bar");
    EXPECT_EQ(unknownSwatch.colour, notKnown);
    EXPECT_EQ(unknownName.text, "not known");
    EXPECT_GT(unknownName.a, unknownSwatch.c);
    // All of it in the table area, above the group labels of columns 2 to 11
    // and clear of every cell.
    for (const Operation& op : legend) {
        const int width = op.kind == "bar" ? op.c - op.a : static_cast<int>(op.text.size()) * 8;
        const int left = op.kind == "bar" ? op.a : op.a - width / 2;
        const int bottom = op.kind == "bar" ? op.d : op.b + 7;
        EXPECT_GE(left, 78) << op.text;
        EXPECT_LE(left + width, 429) << op.text;
        EXPECT_GE(op.b, 34) << op.text;
        EXPECT_LT(bottom, 154) << op.text;
        for (int n = 1; n <= table_trace::cellCount(grid); ++n)
            EXPECT_FALSE(overlaps(table_trace::cellRect(grid, n), left, op.b, left + width, bottom)) << n;
    }
}

std::string presses(int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += " c";
    return keys;
}

TEST(ColouredTable, EachPressOfCColoursTheCellsByTheNextPropertyWithItsLegend) {
    for (int press = 1; press <= 5; ++press) {
        const Property& property = properties[press - 1];
        SCOPED_TRACE(property.name);
        HeadlessRun run;
        std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
        ASSERT_EQ(run.run({}, "p" + presses(press)), 0);
        expectColouredScreen(lastScreen(run.traceLines()), original, table_trace::entryTexts, property, colourRamp,
                             property.lowest, property.highest, 1);
    }
}

TEST(ColouredTable, TheSixthPressBringsBackTheBlockColours) {
    HeadlessRun run;
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
    ASSERT_EQ(run.run({}, "p" + presses(6)), 0);
    const std::vector<std::string> screen = lastScreen(run.traceLines());
    const std::vector<std::string> blocks = table_trace::tableScreen(original, table_trace::entryTexts, 1);
    ASSERT_EQ(screen.size(), blocks.size());
    table_trace::expectLines(screen, 0, blocks);
}

TEST(ColouredTable, TodaysTableSpansItsOwnCells) {
    HeadlessRun run;
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
    ASSERT_EQ(run.run({}, "p t c c c c c"), 0);
    // Oganesson's 294 is the heaviest mass number of today's 118 elements.
    expectColouredScreen(lastScreen(run.traceLines()), today, table_trace::todayTexts, properties[4], colourRamp,
                         "1.008", "[294]", 1);
}

TEST(ColouredTable, TheColouringStaysAsTheCursorMovesAndTheBoxCloses) {
    HeadlessRun run;
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
    ASSERT_EQ(run.run({}, "p c c c Right Enter x Left"), 0);
    const std::vector<std::string> trace = run.traceLines();
    const std::map<int, int> fills = expectedFills(original, properties[2].field, colourRamp);
    EXPECT_EQ(fills.at(1), 10);        // hydrogen's 2.20: the middle step
    EXPECT_EQ(fills.at(2), notKnown);  // helium's is not known
    // The box's way back: the whole screen again, coloured, with its own texts.
    const table_trace::Texts afterBox{"      Periodic table    ",
                                      " ESC quit,  Enter display info,  cursor movement keys walking the table"};
    const std::vector<std::string> back = lastScreen(trace);
    expectColouredScreen(std::vector<std::string>(back.begin(), back.end() - 6), original, afterBox, properties[2],
                         colourRamp, "0.7", "3.98", 2);
    // The moves before and after it redraw the cell left in its value's colour.
    table_trace::expectLines(back, back.size() - 6, table_trace::cellLines(original, 2, notKnown));
    table_trace::expectLines(back, back.size() - 3, table_trace::cellLines(original, 1, 7));
    const std::vector<std::string> moveRight = table_trace::cellLines(original, 1, fills.at(1));
    EXPECT_NE(std::search(trace.begin(), trace.end(), moveRight.begin(), moveRight.end(), table_trace::lineMatches),
              trace.end());
}

TEST(ColouredTable, AMonochromeDisplayHasItsRampOfGreys) {
    HeadlessRun run;
    std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
    ASSERT_EQ(run.run({"--mono"}, "p c"), 0);
    expectColouredScreen(lastScreen(run.traceLines()), original, table_trace::entryTexts, properties[0], monochromeRamp,
                         "-272.20", "3422", 1);
}

TEST(ColouredTable, WithoutTheDataFileNoValueIsKnown) {
    HeadlessRun run;
    ASSERT_EQ(run.run({}, "p c"), 0);
    const std::vector<std::string> screen = lastScreen(run.traceLines());
    for (int n = 1; n <= 112; ++n) {
        const Rect r = table_trace::cellRect(original, n);
        EXPECT_EQ(std::count(screen.begin(), screen.end(), table_trace::bar(r, notKnown)), 1) << n;
    }
    // The legend has no lowest and highest value to show.
    const auto said = [](const std::string& line) {
        const Operation op = parse(line);
        return op.kind == "text" && op.colour == 15 && op.text == "no value known";
    };
    EXPECT_EQ(std::count_if(screen.begin(), screen.end(), said), 1);
}

// The colours of a coloured table in its pictures: the PNG's pixels in the
// palette's colours, and on paper in the inks the paper palette gives them.
TEST(ColouredTable, ThePicturesShowTheColouring) {
    for (const bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "on paper" : "on screen");
        HeadlessRun run;
        std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
        std::vector<std::string> options{"--svg"};
        if (paper) options.push_back("--paper");
        ASSERT_EQ(run.run(options, "p c c c c snap"), 0);
        const std::optional<testing_support::RgbPicture> png =
            testing_support::decodePngFile((run.outDirectory() / "001.png").string());
        ASSERT_TRUE(png);
        const std::string svg = scenario::readFile(run.outDirectory() / "001.svg");
        // Osmium, the densest, on the last step; helium, among the lightest,
        // on the first; meitnerium's density is not known.
        struct Sample {
            int cell;
            std::uint32_t shown, printed;
        };
        const Sample samples[] = {{76, 0xFF5555, 0xAA0000}, {2, 0x5555FF, 0x0000AA}, {109, 0xFFFFFF, 0x000000}};
        for (const Sample& sample : samples) {
            SCOPED_TRACE(sample.cell);
            const Rect r = table_trace::cellRect(original, sample.cell);
            const std::uint32_t colour = paper ? sample.printed : sample.shown;
            EXPECT_EQ(png->at(r.left + 2, r.top + 2), colour);
            char rect[96];
            std::snprintf(rect, sizeof rect, "<rect x=\"%d\" y=\"%d\" width=\"32\" height=\"42\" fill=\"#%06X\"/>",
                          r.left, r.top, colour);
            EXPECT_NE(svg.find(rect), std::string::npos) << rect;
        }
        EXPECT_NE(svg.find("Density, kg. m-3"), std::string::npos);
    }
}

}  // namespace
