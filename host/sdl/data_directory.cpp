#include "host/sdl/data_directory.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

constexpr std::array<const char*, 2> dataFileNames{"prvkyus.dat", "vzorceus.ndx"};

// Where an installed or a freshly built program keeps its data, from the
// program's own directory.
constexpr std::array<const char*, 2> installedDirectories{"../share/elemarium", "../data"};

// Whatever stands under a data file's name counts: the program then opens
// it and says what is wrong with it, rather than quietly reading others.
bool holdsDataFile(const std::filesystem::path& directory) {
    std::error_code error;
    for (const char* name : dataFileNames) {
        if (std::filesystem::exists(std::filesystem::symlink_status(directory / name, error))) return true;
    }
    return false;
}

}  // namespace

DataDirectoryChoice chooseDataDirectory(const DataDirectoryRequest& request) {
    std::error_code error;
    if (request.asked) {
        if (!std::filesystem::is_directory(*request.asked, error)) {
            return {"", "no data directory " + *request.asked};
        }
        return {*request.asked, ""};
    }
    if (holdsDataFile(request.currentDirectory)) return {};
    for (const char* relative : installedDirectories) {
        const std::filesystem::path candidate = std::filesystem::path(request.programDirectory) / relative;
        if (holdsDataFile(candidate)) return {candidate.lexically_normal().string(), ""};
    }
    return {};
}

}  // namespace desktop
