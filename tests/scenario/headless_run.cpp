/*
 * Runs the headless host as a child process inside a private temporary tree and reads back what it
 * left there. The constructor makes the tree, `run` or `runRaw` launches the program and captures
 * its output, and the snapshot readers then open files under `out` by number. Each reader opens
 * its file again on every call and keeps no cache. The destructor deletes the whole tree.
 */
#include "tests/scenario/headless_run.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/spawn.h"

namespace scenario {

namespace {

// Together with the process id, this numbers each run directory so that every `HeadlessRun` in the
// test process gets its own root.
std::atomic<int> runCounter{0};

}  // namespace

// A file that cannot be opened yields empty text, so a missing snapshot reads as "".
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    // `getline` drops each '\n', and a trailing newline adds no empty last line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

HeadlessRun::HeadlessRun() : program_(ELEMARIUM_HEADLESS_PATH) {
    root_ = std::filesystem::temp_directory_path() /
            ("elemarium-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(runCounter++));
    // Clears anything left behind by an earlier process with the same id. Only `work` is created
    // here.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(workDirectory());
}

HeadlessRun::~HeadlessRun() { std::filesystem::remove_all(root_); }

int HeadlessRun::run(const std::vector<std::string>& options, const std::string& keys) {
    // The fixed options come first and the caller's options after them, so the caller's words
    // follow `--keys`.
    std::vector<std::string> arguments{"--cwd",   workDirectory().string(),
                                       "--out",   outDirectory().string(),
                                       "--trace", (root_ / "trace.txt").string(),
                                       "--sound", (root_ / "sound.txt").string(),
                                       "--keys",  keys};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return runRaw(arguments);
}

int HeadlessRun::runRaw(const std::vector<std::string>& arguments) {
    const std::string outPath = (root_ / "stdout.txt").string();
    const std::string errPath = (root_ / "stderr.txt").string();
    // The argv is built as launcher words, then the wrapper's whitespace-separated words, then the
    // program, then the arguments.
    std::vector<std::string> argv = launcher_;
    if (const char* wrapper = std::getenv("ELEMARIUM_HEADLESS_WRAPPER")) {
        std::istringstream words(wrapper);
        for (std::string word; words >> word;) argv.push_back(word);
    }
    argv.push_back(program_);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const int status = testing_support::runProgram(argv, outPath, errPath);
    // Both captures are replaced on every run.
    stdout_ = readFile(outPath);
    stderr_ = readFile(errPath);
    return status;
}

std::filesystem::path HeadlessRun::snapshotPath(int snapshot, const char* extension) const {
    std::array<char, 16> name{};
    // For example, snapshot 1 with "png" gives "001.png".
    std::snprintf(name.data(), name.size(), "%03d.%s", snapshot, extension);
    return outDirectory() / name.data();
}

bool HeadlessRun::snapshotExists(int snapshot, const char* extension) const {
    return std::filesystem::exists(snapshotPath(snapshot, extension));
}

std::string HeadlessRun::snapshotFile(int snapshot, const char* extension) const {
    return readFile(snapshotPath(snapshot, extension));
}

int HeadlessRun::snapshotCount() const {
    int count = 0;
    while (snapshotExists(count + 1, "png")) ++count;
    return count;
}

std::vector<std::string> HeadlessRun::textRows(int snapshot) const { return readLines(snapshotPath(snapshot, "txt")); }

Cell HeadlessRun::cell(int snapshot, int column, int row) const {
    const std::string vram = snapshotFile(snapshot, "vram");
    // Cells are 2 bytes on an 80-column screen. Column 25, row 10 gives ((9*80)+24)*2 = 1488.
    const std::size_t at = static_cast<std::size_t>(((row - 1) * 80 + (column - 1)) * 2);
    // A position past the dump's end gives a zero cell.
    if (at + 1 >= vram.size()) return {};
    return {static_cast<std::uint8_t>(vram[at]), static_cast<std::uint8_t>(vram[at + 1])};
}

std::string HeadlessRun::charactersAt(int snapshot, int column, int row, int length) const {
    std::string text;
    // Each cell read opens the dump file again.
    for (int i = 0; i < length; ++i) text += static_cast<char>(cell(snapshot, column + i, row).character);
    return text;
}

std::vector<std::string> HeadlessRun::traceLines() const { return readLines(root_ / "trace.txt"); }
std::vector<std::string> HeadlessRun::soundLines() const { return readLines(root_ / "sound.txt"); }

}  // namespace scenario
