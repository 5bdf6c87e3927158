// Snapshots of graphics screens as SVG through the headless host: a chain, a
// ring with its circle, a natural product and the periodic table, today's
// table and the table coloured by a property, on screen and on paper. Each
// SVG holds every line, circle and text of the trace, once, leaving out only
// what a later bar covers (the table's cells redrawn as the cursor walks);
// rasterised by rsvg-convert at 1x it shows the PNG's pixels to within one
// pixel.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/scenario/headless_run.h"
#include "tests/support/png_pixels.h"
#include "tests/support/spawn.h"

namespace {

using scenario::HeadlessRun;
using testing_support::RgbPicture;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;

struct Screen {
    const char* name;
    const char* keys;  // ends on the screen; its snapshot is the first
    bool paper;
};
const Screen screens[] = {
    {"a chain", "f Enter snap", false},  // 1-butanol
    // 1.2-xylene, the 15th record
    {"a ring with a circle", "f [ Down Down Down Down Down Down Down Down Down Down Down Down Down Down ] Enter snap",
     false},
    {"a natural product", "f F7 \"morphine\" Enter Enter snap", false},
    {"the periodic table", "p Right Down snap", false},
    {"a ring on paper", "f [ Down Down Down Down Down Down Down Down Down Down Down Down Down Down ] Enter snap", true},
    {"the periodic table on paper", "p snap", true},
    {"today's table coloured by boiling point", "p t c c snap", false},
    {"a trend on paper", "p c c c snap", true},
};

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t space = line.find(' ', at);
        out.push_back(line.substr(at, space - at));
        if (space == std::string::npos) break;
        at = space + 1;
    }
    return out;
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string centre(const std::string& number) { return number + ".5"; }  // screen coordinates here are not negative

// What the SVG must show of a trace line, as written independently of the
// writer: a line's end points through the pixel centres, a circle's centre
// and radius, a text's label. Empty for the other operations.
std::string expectedPart(const std::string& traceLine) {
    const std::vector<std::string> w = words(traceLine);
    if (w[0] == "line") {
        return "x1=\"" + centre(w[1]) + "\" y1=\"" + centre(w[2]) + "\" x2=\"" + centre(w[3]) + "\" y2=\"" +
               centre(w[4]) + "\"";
    }
    if (w[0] == "circle") return "<circle cx=\"" + centre(w[1]) + "\" cy=\"" + centre(w[2]) + "\" r=\"" + w[3] + "\"";
    if (w[0] == "text") {
        // The program's texts here have no quotes; a byte of the character
        // set's upper half, written \xNN in the trace, is its letter's
        // reference ("\xF8" the degree sign: "&#xB0;").
        const std::size_t quote = traceLine.find('"');
        std::string label = "aria-label=";
        for (std::size_t at = quote; at < traceLine.size(); ++at) {
            if (traceLine.compare(at, 2, "\\x") == 0) {
                const auto byte = static_cast<std::uint8_t>(std::stoi(traceLine.substr(at + 2, 2), nullptr, 16));
                char reference[16];
                std::snprintf(reference, sizeof reference, "&#x%X;",
                              static_cast<unsigned>(platform::codePage437[byte]));
                label += reference;
                at += 3;
            } else {
                label += traceLine[at];
            }
        }
        return label;
    }
    return "";
}

// Whether the trace fills some box twice: a screen drawn over in places.
bool barsDrawnAgain(const std::vector<std::string>& trace) {
    std::map<std::vector<std::string>, int> boxes;
    for (const std::string& line : trace) {
        std::vector<std::string> w = words(line);
        if (w[0] != "bar") continue;
        w.pop_back();  // the colour
        if (++boxes[w] > 1) return true;
    }
    return false;
}

std::uint32_t channelDistance(std::uint32_t a, std::uint32_t b) {
    std::uint32_t sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        sum += static_cast<std::uint32_t>(std::abs(d));
    }
    return sum;
}

constexpr std::uint32_t sameColour = 48;  // channel distance within which two colours count as one

// Whether a pixel within one of (x, y) passes the test.
template <typename Test>
bool near(const RgbPicture& picture, int x, int y, Test test) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < picture.width && ny < picture.height && test(picture.at(nx, ny)))
                return true;
        }
    return false;
}

// Both pictures show the same strokes to within one pixel. Where the PNG
// shows the background, the rasterised SVG shows it within one pixel; where
// the PNG shows a stroke, the SVG shows that colour, or at least a quarter of
// the way from the background to it (a slanted stroke's anti-aliasing),
// within one pixel. Every pixel of the SVG that shows one of the PNG's
// colours has it within one pixel in the PNG; a blend has a stroke there.
void expectSamePixelsWithinOne(const RgbPicture& png, const RgbPicture& raster) {
    std::map<std::uint32_t, int> pngColours;
    for (const std::uint32_t p : png.pixels) ++pngColours[p];
    std::uint32_t background = 0;
    for (const auto& [colour, n] : pngColours)
        if (n > pngColours[background]) background = colour;
    auto pure = [&](std::uint32_t colour) {
        for (const auto& [shown, n] : pngColours)
            if (channelDistance(shown, colour) <= sameColour) return true;
        return false;
    };
    int misplaced = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            const std::uint32_t shown = png.at(x, y);
            const std::uint32_t drawn = raster.at(x, y);
            const std::uint32_t fullWay = channelDistance(shown, background);
            const bool pngOk = near(raster, x, y, [&](std::uint32_t c) {
                return shown == background ? channelDistance(c, shown) <= sameColour
                                           : 4 * channelDistance(c, shown) <= 3 * fullWay;
            });
            const bool rasterOk =
                pure(drawn) ? near(png, x, y, [&](std::uint32_t c) { return channelDistance(c, drawn) <= sameColour; })
                            : near(png, x, y, [&](std::uint32_t c) { return c != background; });
            if ((!pngOk || !rasterOk) && ++misplaced <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": PNG " << std::hex << shown << ", SVG " << drawn;
            }
        }
    EXPECT_EQ(misplaced, 0);
}

TEST(Pictures, SvgOfGraphicsScreensHoldsTheTraceAndShowsThePng) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        HeadlessRun run;
        std::filesystem::copy_file(dataDirectory / "vzorceus.ndx", run.workDirectory() / "vzorceus.ndx");
        std::filesystem::copy_file(dataDirectory / "prvkyus.dat", run.workDirectory() / "prvkyus.dat");
        std::vector<std::string> options{"--svg"};
        if (screen.paper) options.push_back("--paper");
        ASSERT_EQ(run.run(options, screen.keys), 0) << run.standardError();
        ASSERT_TRUE(run.snapshotExists(1, "svg"));
        const std::filesystem::path svgPath = run.outDirectory() / "001.svg";
        const std::string svg = scenario::readFile(svgPath);

        // The operations of the screen on show: the trace from its last init.
        std::vector<std::string> trace = run.traceLines();
        for (std::size_t i = trace.size(); i-- > 0;) {
            if (trace[i] == "init") {
                trace.erase(trace.begin(), trace.begin() + static_cast<long>(i) + 1);
                break;
            }
        }
        ASSERT_FALSE(trace.empty());
        std::map<std::string, int> expected;
        for (const std::string& line : trace) {
            const std::string part = expectedPart(line);
            if (!part.empty()) ++expected[part];
        }
        if (barsDrawnAgain(trace)) {
            // What shows of a redrawn screen: each part at least once, never
            // more often than it was drawn.
            for (const auto& [part, times] : expected) {
                EXPECT_GE(occurrences(svg, part), 1) << part;
                EXPECT_LE(occurrences(svg, part), times) << part;
            }
        } else {
            for (const auto& [part, times] : expected) EXPECT_EQ(occurrences(svg, part), times) << part;
            // One element per operation besides <svg>, the background and </svg>.
            EXPECT_EQ(occurrences(svg, "\n<") - 3, static_cast<int>(trace.size()));
        }

        const std::filesystem::path rasterPath = run.outDirectory() / "raster.png";
        ASSERT_EQ(testing_support::runProgram({"/usr/bin/env", "rsvg-convert", "--width=640", "--height=480", "-o",
                                               rasterPath.string(), svgPath.string()},
                                              "/dev/null", (run.outDirectory() / "rsvg.txt").string()),
                  0)
            << "rsvg-convert (Debian's librsvg2-bin) failed: " << scenario::readFile(run.outDirectory() / "rsvg.txt");
        const std::optional<RgbPicture> png = testing_support::decodePngFile((run.outDirectory() / "001.png").string());
        const std::optional<RgbPicture> raster = testing_support::decodePngFile(rasterPath.string());
        ASSERT_TRUE(png && raster);
        ASSERT_EQ(raster->width, png->width);
        ASSERT_EQ(raster->height, png->height);
        expectSamePixelsWithinOne(*png, *raster);
        if (screen.paper) {
            EXPECT_EQ(png->at(0, 0), 0xFFFFFFu) << "the background prints white";
        }
    }
}

// The cursor walks away from hydrogen, through cells whose numbers reach
// past their boxes, and back: the SVG holds the same elements as that of the
// table as first drawn, however often cells were drawn over.
TEST(Pictures, WalkingTheTableLeavesItsSvgAsFirstDrawn) {
    auto sortedSvgLines = [](const std::string& keys) {
        HeadlessRun run;
        EXPECT_EQ(run.run({"--svg"}, keys), 0) << run.standardError();
        std::vector<std::string> lines;
        std::string line;
        for (const char c : scenario::readFile(run.outDirectory() / "001.svg")) {
            if (c != '\n') {
                line += c;
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const std::vector<std::string> firstDrawn = sortedSvgLines("p snap");
    ASSERT_GT(firstDrawn.size(), 300u);
    EXPECT_EQ(sortedSvgLines("p Up Left Left Left Right Right Right Down Right Down Up Left snap"), firstDrawn);
}

TEST(Pictures, TextScreensGetNoSvg) {
    HeadlessRun run;
    ASSERT_EQ(run.run({"--svg", "--paper"}, "i snap"), 0);
    EXPECT_TRUE(run.snapshotExists(1, "png"));
    EXPECT_FALSE(run.snapshotExists(1, "svg"));
    const std::optional<RgbPicture> png = testing_support::decodePngFile((run.outDirectory() / "001.png").string());
    ASSERT_TRUE(png);
    EXPECT_NE(png->at(0, 0), 0xFFFFFFu) << "text screens keep their colours";
}

}  // namespace
