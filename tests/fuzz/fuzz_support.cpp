/*
 * Gives the fuzz targets a private temporary directory as the current directory, removed when the
 * process exits normally. It also provides helpers that write files there, copy the bundled data
 * files in, and turn single-key script tokens into strokes. Each failure ends the process.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzzing {

namespace {

[[noreturn]] void giveUp(const char* what) {
    std::perror(what);
    std::exit(1);
}

// Set by enterScratchDirectory and read by the exit handler that removes the directory.
std::string scratchDirectory;

void removeScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDirectory, ignored);
}

}  // namespace

void enterScratchDirectory() {
    scratchDirectory = (std::filesystem::temp_directory_path() / "elemarium-fuzz-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside the string's own buffer, so scratchDirectory
    // then holds the real path used for chdir and removal.
    if (mkdtemp(scratchDirectory.data()) == nullptr) giveUp("mkdtemp");
    if (chdir(scratchDirectory.c_str()) != 0) giveUp("chdir");
    std::atexit(removeScratchDirectory);
}

void writeFile(const char* name, std::span<const std::uint8_t> bytes) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr) giveUp(name);
    // Empty input skips fwrite and leaves a zero-length file.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) giveUp(name);
    if (std::fclose(file) != 0) giveUp(name);
}

void copyBundledDataFiles() {
    const std::filesystem::path bundled = ELEMARIUM_DATA_DIR;
    for (const char* name : {"prvkyus.dat", "vzorceus.ndx"}) {
        std::error_code error;
        // The relative destination puts the copy in the current directory, so this belongs after
        // enterScratchDirectory.
        std::filesystem::copy_file(bundled / name, name, std::filesystem::copy_options::overwrite_existing, error);
        if (error) giveUp(name);
    }
}

std::vector<headless::KeyStroke> strokesOf(std::span<const char* const> tokens) {
    std::vector<headless::KeyStroke> strokes;
    for (const char* token : tokens) {
        const headless::KeyScript script = headless::parseKeyScript(token);
        // A token is accepted only when it parses without error into exactly one step holding
        // exactly one stroke.
        if (!script.error.empty() || script.steps.size() != 1 || script.steps[0].strokes.size() != 1) {
            std::fprintf(stderr, "not a single key: %s\n", token);
            std::exit(1);
        }
        strokes.push_back(script.steps[0].strokes[0]);
    }
    return strokes;
}

}  // namespace fuzzing
