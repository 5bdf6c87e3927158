#include "host/files/data_directory.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "host/core/data_files.h"

namespace host_files {

namespace {

// Where an installed or a freshly built program keeps its data, from the
// program's own directory.
constexpr std::array<const char*, 2> installedDirectories{"../share/elemarium", "data"};

constexpr char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The program opens its files without regard to case, as DOS did: a file
// copied from an old PC as PRVKYUS.DAT is one of its data files.
bool isDataFileName(std::string_view name) {
    return std::any_of(host_core::dataFileNames.begin(), host_core::dataFileNames.end(),
                       [name](std::string_view dataName) {
                           return name.size() == dataName.size() &&
                                  std::equal(name.begin(), name.end(), dataName.begin(),
                                             [](char a, char b) { return lowerCase(a) == lowerCase(b); });
                       });
}

// Whatever stands under a data file's name counts: the program then opens
// it and says what is wrong with it, rather than quietly reading others.
bool holdsDataFile(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::directory_iterator entry(directory, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (isDataFileName(entry->path().filename().string())) return true;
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
