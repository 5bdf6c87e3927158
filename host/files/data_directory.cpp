#include "host/files/data_directory.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace host_files {

namespace {

constexpr std::array<const char*, 2> dataFileNames{"prvkyus.dat", "vzorceus.ndx"};

// Where an installed or a freshly built program keeps its data, from the
// program's own directory.
constexpr std::array<const char*, 2> installedDirectories{"../share/elemarium", "data"};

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
    if (!request.programDirectory.empty()) {
        for (const char* relative : installedDirectories) {
            const std::filesystem::path candidate = std::filesystem::path(request.programDirectory) / relative;
            if (holdsDataFile(candidate)) return {candidate.lexically_normal().string(), ""};
        }
    }
    return {"", "", false};
}

std::string programDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "";
    return program.parent_path().string();
}

DataDirectoryChoice enterDataDirectory(const std::optional<std::string>& asked) {
    std::error_code error;
    DataDirectoryChoice choice =
        chooseDataDirectory({asked, std::filesystem::current_path(error).string(), programDirectory()});
    if (!choice.error.empty() || choice.directory.empty()) return choice;
    std::filesystem::current_path(choice.directory, error);
    if (error) choice.error = "cannot use data directory " + choice.directory + ": " + error.message();
    return choice;
}

}  // namespace host_files
