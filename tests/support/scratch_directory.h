#pragma once
// A fresh, empty directory made the current one for as long as the object
// lives; the program's data files are read from there. The previous current
// directory comes back and the scratch directory goes when it is destroyed.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& name)
        : directory_(std::filesystem::temp_directory_path() / ("elemarium-" + name + "-" + std::to_string(::getpid()))),
          previous_(std::filesystem::current_path()) {
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        std::filesystem::current_path(directory_);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(directory_);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return directory_; }

private:
    std::filesystem::path directory_;
    std::filesystem::path previous_;
};

}  // namespace testing_support
