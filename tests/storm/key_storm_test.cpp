// The key storm: the whole program driven in-process by over 100,000 random
// keys, weighted towards the keys each screen uses, mixed with pointer clicks,
// double clicks, right clicks and wheel turns anywhere on the screen, with
// device faults now and then. Whenever the program is back at the main menu the window stack must
// hold the desktop and the menu alone and the heap must be no fuller than
// early in the storm; the data files must stay unchanged with nothing new
// beside them. The storm runs in-process, with the key-script parser and the
// headless host's way of pressing keys, so that all this can be looked at
// directly between two keys and 100,000 keys take seconds.
//
// ELEMARIUM_STORM_KEYS and ELEMARIUM_STORM_SEED override the number of keys
// of the main run and its seed, for longer storms run by hand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/headless/us_keyboard.h"
#include "platform/display.h"
#include "platform/text_console.h"
#include "platform/text_file.h"
#include "screen/display_flags.h"
#include "screen/program_glyphs.h"
#include "screen/text_window.h"
#include "tests/storm/allocation_count.h"
#include "tests/storm/key_stream_host.h"

namespace {

using storm::Screen;

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;
const char* const dataFiles[] = {"prvkyus.dat", "vzorceus.ndx"};

// A key-script token and how often it is pressed relative to the others of
// its screen.
struct WeightedKey {
    const char* token;
    int weight;
};

// clang-format off
const std::vector<WeightedKey> mainMenuKeys{
    {"Up", 3}, {"Down", 3}, {"Home", 1}, {"End", 1}, {"PgUp", 1}, {"PgDn", 1}, {"Enter", 3},
    {"p", 4}, {"P", 1}, {"f", 5}, {"F", 1}, {"i", 1}, {"q", 1}, {"Esc", 1}, {"x", 1}, {"F7", 1},
};
const std::vector<WeightedKey> tableKeys{
    {"Up", 6}, {"Down", 6}, {"Left", 6}, {"Right", 6}, {"Enter", 4}, {"Esc", 2},
    {"t", 1}, {"LShift+T", 1}, {"c", 2}, {"LShift+C", 1},
    {"PgUp", 1}, {"Home", 1}, {"x", 1}, {"Ctrl+E", 1}, {"Alt+X", 1},
};
const std::vector<WeightedKey> listKeys{
    {"Up", 5}, {"Down", 8}, {"PgUp", 3}, {"PgDn", 4}, {"Enter", 3}, {"F7", 3}, {"Esc", 1},
    {"Ctrl+E", 1}, {"Ctrl+X", 1}, {"Home", 1}, {"x", 1},
};
const std::vector<WeightedKey> searchFieldKeys{
    {"a", 2}, {"b", 2}, {"c", 2}, {"e", 2}, {"h", 1}, {"i", 1}, {"l", 1}, {"m", 1}, {"n", 2}, {"o", 2},
    {"p", 1}, {"r", 1}, {"t", 1}, {"x", 1}, {"y", 1}, {"z", 1}, {"LShift+A", 1}, {"LShift+B", 1},
    {"1", 1}, {"LShift+1", 1}, {"LShift+2", 1}, {"0", 1}, {",", 1}, {".", 1}, {"-", 1},
    {"Space", 2}, {"Dead", 1}, {"LShift+Dead", 1}, {"Backspace", 2}, {"Del", 1}, {"Ins", 1},
    {"Left", 1}, {"Right", 1}, {"Home", 1}, {"End", 1}, {"Up", 1}, {"Tab", 1}, {"F1", 1},
    {"Ctrl+N", 1}, {"Ctrl+Y", 1}, {"Enter", 8}, {"Esc", 2},
};
const std::vector<WeightedKey> errorBoxKeys{
    {"Left", 2}, {"Right", 2}, {"Enter", 2}, {"o", 1}, {"z", 1}, {"i", 1}, {"LShift+O", 1},
    {"LShift+Z", 1}, {"LShift+I", 1}, {"Esc", 2}, {"x", 1}, {"Home", 1},
};
// A box or the formula waits for any key at all.
const std::vector<WeightedKey> anyKeys{
    {"x", 2}, {"Space", 2}, {"Enter", 2}, {"Esc", 2}, {"Up", 1}, {"Down", 1}, {"PgDn", 1},
    {"F7", 1}, {"q", 1}, {"1", 1}, {"Dead", 1}, {"LShift+Dead", 1}, {"Ctrl+N", 1}, {"Ctrl+Y", 1},
    {"RShift+1", 1}, {"Alt+F", 1}, {"Tab", 1}, {"Backspace", 1}, {"F10", 1},
};
// clang-format on

const std::vector<WeightedKey>& keysOf(Screen screen) {
    switch (screen) {
        case Screen::mainMenu:
            return mainMenuKeys;
        case Screen::periodicTable:
            return tableKeys;
        case Screen::substanceList:
            return listKeys;
        case Screen::searchField:
            return searchFieldKeys;
        case Screen::criticalErrorBox:
            return errorBoxKeys;
        default:
            return anyKeys;
    }
}

// A weighted table made into strokes once, through the key-script parser.
struct StrokeTable {
    std::vector<headless::KeyStroke> strokes;
    std::vector<int> cumulativeWeight;
};

StrokeTable strokeTable(const std::vector<WeightedKey>& keys) {
    StrokeTable table;
    int total = 0;
    for (const WeightedKey& key : keys) {
        const headless::KeyScript script = headless::parseKeyScript(key.token);
        EXPECT_EQ(script.error, "") << key.token;
        EXPECT_EQ(script.steps.size(), 1u) << key.token;
        if (script.steps.empty() || script.steps[0].strokes.size() != 1) continue;
        table.strokes.push_back(script.steps[0].strokes[0]);
        table.cumulativeWeight.push_back(total += key.weight);
    }
    return table;
}

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

long residentKilobytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

unsigned long fromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// A temporary directory holding copies of the bundled data files, made the
// current directory for the storm.
class DataDirectory {
public:
    DataDirectory() {
        path_ = std::filesystem::temp_directory_path() / ("elemarium-storm-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        for (const char* name : dataFiles) {
            std::filesystem::copy_file(dataDirectory / name, path_ / name);
            originals_.push_back(readBytes(dataDirectory / name));
        }
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~DataDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    // The two data files, byte for byte as bundled, and nothing else.
    void expectUnchanged() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names, (std::vector<std::string>{"prvkyus.dat", "vzorceus.ndx"}));
        for (std::size_t i = 0; i < std::size(dataFiles); ++i)
            EXPECT_TRUE(readBytes(path_ / dataFiles[i]) == originals_[i]) << dataFiles[i] << " changed";
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
    std::vector<std::string> originals_;
};

struct StormFigures {
    unsigned long keys = 0;  // key strokes and pointer strokes
    unsigned long pointerStrokes = 0;
    unsigned long faults = 0;
    unsigned long menuChecks = 0;
    unsigned long quits = 0;
    std::array<unsigned long, storm::screenCount> waitsOn{};
    // The frame of the first innermost window waited on that is no known
    // screen (left, top, right, bottom; all 0 without a window).
    std::array<int, 4> firstUnknownWindow{};
    std::vector<std::int64_t> liveBytesAtMenu;  // reserved beforehand: sampling allocates nothing
    std::uint64_t virtualTimeMs = 0;
    std::uint64_t utterances = 0;  // with a listener: what the program said
    std::uint64_t badUtterances = 0;
};

class KeyStorm {
public:
    KeyStorm(unsigned long keyCount, unsigned long seed, const DataDirectory& directory)
        : keyCount_(keyCount), random_(static_cast<std::mt19937::result_type>(seed)), directory_(directory) {
        for (int s = 0; s < storm::screenCount; ++s) tables_[s] = strokeTable(keysOf(static_cast<Screen>(s)));
        figures_.liveBytesAtMenu.reserve(2 * keyCount + 16);  // a sample at most for each key and each run
    }

    // Runs the program over and over (Quit ends a run) until the keys are used up.
    void run(const platform::MachineConfig& config, const std::vector<std::string>& arguments, bool listening) {
        storm::KeyStreamHost host([this] { return nextInput(); });
        host.listening = listening;
        for (;;) {
            const int status = storm::runProgram(host, config, arguments);
            if (status == storm::streamExhausted) break;
            ASSERT_EQ(status, 0) << "the program ended by itself after " << figures_.keys << " keys";
            ++figures_.quits;
            // Quit gives the standard glyph set back and shows the cursor.
            EXPECT_EQ(&platform::glyphsInForce(), &platform::standardGlyphSet(16));
            EXPECT_EQ(platform::cursorShape(), platform::CursorShape::underline);
        }
        figures_.virtualTimeMs += host.virtualTimeMs();
        figures_.utterances += host.utterances;
        figures_.badUtterances += host.badUtterances;
    }

    const StormFigures& figures() const { return figures_; }

private:
    // Everything the program must have given back when it is at the main menu again.
    void checkMainMenu() {
        ++figures_.menuChecks;
        const screen::TextWindow* menu = screen::innermostWindow();
        const screen::TextWindow* desktop = menu->parent.get();
        EXPECT_EQ(screen::openWindowCount(), 2) << "after " << figures_.keys << " keys";
        ASSERT_NE(desktop, nullptr);
        EXPECT_TRUE(desktop->left == 1 && desktop->top == 1 && desktop->right == 80 && desktop->bottom == 25);
        EXPECT_TRUE(desktop->parent == nullptr) << "a window left behind after " << figures_.keys << " keys";
        const platform::GlyphSet& expectedGlyphs =
            screen::glyphMode() ? screen::programGlyphSet(16) : platform::standardGlyphSet(16);
        EXPECT_EQ(&platform::glyphsInForce(), &expectedGlyphs);
        figures_.liveBytesAtMenu.push_back(storm::liveAllocations().bytes);
        if (figures_.menuChecks % 2000 == 0) directory_.expectUnchanged();
    }

    const headless::KeyStroke& pick(const StrokeTable& table) {
        const int total = table.cumulativeWeight.back();
        const int roll = static_cast<int>(random_() % static_cast<unsigned>(total));
        const auto at = std::upper_bound(table.cumulativeWeight.begin(), table.cumulativeWeight.end(), roll);
        return table.strokes[static_cast<std::size_t>(at - table.cumulativeWeight.begin())];
    }

    // A device fault for a later file operation: any code, disk or printer.
    void injectFault() {
        const auto operation = static_cast<platform::FileOperation>(random_() % 3);
        platform::DeviceFault fault;
        fault.code = static_cast<std::uint8_t>(random_() % 16);
        fault.notDisk = random_() % 2 == 0;
        fault.drive = static_cast<std::uint8_t>(random_() % 26);
        platform::injectDeviceFault(operation, fault, 1 + random_() % 4);
        ++figures_.faults;
    }

    bool nextInput() {
        const Screen screen = storm::currentScreen();
        if (++figures_.waitsOn[static_cast<std::size_t>(screen)] == 1 && screen == Screen::other) {
            if (const screen::TextWindow* window = screen::innermostWindow())
                figures_.firstUnknownWindow = {window->left, window->top, window->right, window->bottom};
        }
        if (screen == Screen::mainMenu) checkMainMenu();
        // The first fault found ends the storm, rather than repeating it thousands of times.
        if (figures_.keys >= keyCount_ || ::testing::Test::HasFailure()) return false;
        if (random_() % 250 == 0) injectFault();
        const StrokeTable& table = tables_[static_cast<std::size_t>(screen)];
        // Now and then keys typed ahead, some beyond the 15 the queue holds.
        const unsigned long count = random_() % 40 == 0 ? 2 + random_() % 19 : 1;
        for (unsigned long i = 0; i < count && figures_.keys < keyCount_; ++i) {
            if (random_() % 4 == 0) {
                clickSomewhere();
            } else {
                headless::deliverStroke(pick(table));
            }
            ++figures_.keys;
        }
        return true;
    }

    // A pointer stroke anywhere on the screen shown, its edges and a little
    // beyond them included (the host holds those to the edge).
    void clickSomewhere() {
        using Kind = headless::PointerStroke::Kind;
        constexpr Kind kinds[] = {Kind::click,       Kind::click,      Kind::click,   Kind::click,    Kind::doubleClick,
                                  Kind::doubleClick, Kind::rightClick, Kind::wheelUp, Kind::wheelDown};
        const bool graphics = platform::showingGraphics();
        headless::PointerStroke stroke;
        stroke.kind = kinds[random_() % std::size(kinds)];
        stroke.x = static_cast<int>(random_() % (graphics ? 640u : 82u));
        stroke.y = static_cast<int>(random_() % (graphics ? 480u : 27u));
        headless::deliverPointerStroke(stroke, lastClick_);
        ++figures_.pointerStrokes;
    }

    unsigned long keyCount_;
    std::mt19937 random_;
    const DataDirectory& directory_;
    std::array<StrokeTable, storm::screenCount> tables_;
    StormFigures figures_;
    headless::PointerStroke lastClick_;
};

// The heap at the main menu is never fuller late in the storm than it was
// early on: nothing is left behind by a visit to any screen.
void expectFlatHeap(const std::vector<std::int64_t>& samples) {
    ASSERT_GE(samples.size(), 100u);
    const std::size_t quarter = samples.size() / 4;
    const std::int64_t early = *std::max_element(samples.begin(), samples.begin() + static_cast<long>(quarter));
    const std::int64_t late = *std::max_element(samples.end() - static_cast<long>(quarter), samples.end());
    EXPECT_LE(late, early) << "live heap bytes at the main menu grew from " << early << " to " << late;
}

struct StormRun {
    const char* name;
    platform::MachineConfig config;
    std::vector<std::string> arguments;
    unsigned long keys;
    unsigned long seed;
    bool listening = false;  // a listener takes what the program says
};

TEST(KeyStorm, EveryScreenSurvivesRandomKeysAndLeavesNothingBehind) {
    DataDirectory directory;
    platform::MachineConfig mono;
    mono.monoDisplay = true;
    const StormRun runs[] = {
        {"colour display, program glyphs",
         {},
         {},
         fromEnvironment("ELEMARIUM_STORM_KEYS", 100'000),
         fromEnvironment("ELEMARIUM_STORM_SEED", 1)},
        {"plain display", {}, {"-"}, 10'000, 2},
        {"monochrome display", mono, {}, 10'000, 3},
        {"listened to", {}, {}, 10'000, 4, true},
    };
    const long residentBefore = residentKilobytes();
    for (const StormRun& run : runs) {
        SCOPED_TRACE(run.name);
        const auto started = std::chrono::steady_clock::now();
        KeyStorm storm(run.keys, run.seed, directory);
        storm.run(run.config, run.arguments, run.listening);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const StormFigures& figures = storm.figures();
        EXPECT_EQ(figures.keys, run.keys);
        // Every screen was reached, and the program came back to the menu again and again.
        for (int s = 0; s < storm::screenCount; ++s) {
            if (static_cast<Screen>(s) == Screen::other) continue;
            EXPECT_GT(figures.waitsOn[static_cast<std::size_t>(s)], 0u)
                << "never reached: " << storm::screenName(static_cast<Screen>(s));
        }
        const std::array<int, 4>& unknown = figures.firstUnknownWindow;
        EXPECT_EQ(figures.waitsOn[static_cast<std::size_t>(Screen::other)], 0u)
            << "waited on an unknown screen: the window (" << unknown[0] << ", " << unknown[1] << ")-(" << unknown[2]
            << ", " << unknown[3] << "); a new screen belongs in windowScreens "
            << "(tests/storm/key_stream_host.cpp)";
        expectFlatHeap(figures.liveBytesAtMenu);
        // With a listener every screen says something, and all of it is text.
        EXPECT_EQ(figures.utterances > figures.quits, run.listening);
        EXPECT_EQ(figures.badUtterances, 0u);
        directory.expectUnchanged();

        std::printf(
            "[ storm    ] %s: %lu keys and clicks (%lu clicks) in %.1f s (%.1f virtual min), %lu device "
            "faults, %lu checks at the main menu, %lu quits, %llu utterances; waits:",
            run.name, figures.keys, figures.pointerStrokes, seconds,
            static_cast<double>(figures.virtualTimeMs) / 60000.0, figures.faults, figures.menuChecks, figures.quits,
            static_cast<unsigned long long>(figures.utterances));
        for (int s = 0; s < storm::screenCount; ++s)
            std::printf(" %s %lu,", storm::screenName(static_cast<Screen>(s)),
                        figures.waitsOn[static_cast<std::size_t>(s)]);
        const auto [low, high] = std::minmax_element(figures.liveBytesAtMenu.begin(), figures.liveBytesAtMenu.end());
        std::printf(" live heap at the menu %lld..%lld bytes\n", static_cast<long long>(*low),
                    static_cast<long long>(*high));
    }
    std::printf("[ storm    ] resident memory %ld kB before, %ld kB after\n", residentBefore, residentKilobytes());
}

}  // namespace
