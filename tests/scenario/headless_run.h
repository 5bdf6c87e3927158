#pragma once
// Runs elemarium-headless as a user would, in a fresh temporary directory,
// and gives access to what it wrote: exit status, standard output and error,
// snapshots, trace and sound log.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace scenario {

struct Cell {
    std::uint8_t character = 0;
    std::uint8_t attribute = 0;
};

class HeadlessRun {
public:
    // A run directory with an `out` folder for snapshots and `work` as the
    // program's current directory.
    HeadlessRun();
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    // Runs the host with the given host options and key script; --out, --trace,
    // --sound and --cwd are added. Returns the exit status.
    int run(const std::vector<std::string>& options, const std::string& keys);
    // Runs the host with exactly these arguments.
    int runRaw(const std::vector<std::string>& arguments);
    // Words put before the host's path on the command line of every run, e.g.
    // a command that runs it as another user. The words of the environment
    // variable ELEMARIUM_HEADLESS_WRAPPER (e.g. "valgrind -q") follow them.
    void setLauncher(std::vector<std::string> launcher) { launcher_ = std::move(launcher); }
    // Runs this copy of the host instead of the one of the build tree.
    void setProgram(std::string program) { program_ = std::move(program); }

    const std::string& standardOutput() const { return stdout_; }
    const std::string& standardError() const { return stderr_; }

    std::filesystem::path workDirectory() const { return root_ / "work"; }
    std::filesystem::path outDirectory() const { return root_ / "out"; }

    // Snapshot n (1-based) as text rows, and its cells from the .vram dump.
    std::vector<std::string> textRows(int snapshot) const;
    Cell cell(int snapshot, int column, int row) const;  // 1-based screen position
    // The characters of `length` cells from a 1-based screen position, as stored.
    std::string charactersAt(int snapshot, int column, int row, int length) const;
    bool snapshotExists(int snapshot, const char* extension) const;
    // The bytes of snapshot n's file with this extension (png, vram or txt).
    std::string snapshotFile(int snapshot, const char* extension) const;
    int snapshotCount() const;

    std::vector<std::string> traceLines() const;
    std::vector<std::string> soundLines() const;

private:
    std::filesystem::path snapshotPath(int snapshot, const char* extension) const;
    std::filesystem::path root_;
    std::vector<std::string> launcher_;
    std::string program_;
    std::string stdout_;
    std::string stderr_;
};

std::string readFile(const std::filesystem::path& path);
std::vector<std::string> readLines(const std::filesystem::path& path);

}  // namespace scenario
