// Writing a file whole: over a longer or a shorter file, afresh only where
// asked, and nothing left behind where it cannot be written.

#include "host/pictures/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/scratch_directory.h"

namespace {

std::string contents(const std::filesystem::path& path) {
    // Reads the file whole as bytes; a file that cannot be opened yields an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string write(const std::filesystem::path& path, const std::string& bytes, pictures::Existing existing) {
    // Wraps writeFileBytes, which returns an empty string on success and an error message
    // otherwise.
    return pictures::writeFileBytes(path.string(), bytes.data(), bytes.size(), existing);
}

TEST(FileBytes, AFileIsWrittenOverWholeWhateverItHeldBefore) {
    const testing_support::ScratchDirectory scratch("file-bytes");
    const std::filesystem::path path = scratch.path() / "picture.png";
    const std::string longer(9000, 'L');
    // Writes 9000 bytes, then shorter and empty contents over the same path. Each read-back must
    // equal only the latest bytes, with nothing of a longer earlier write left at the end.
    for (const std::string& bytes : {longer, std::string("short"), std::string(), std::string("again")}) {
        EXPECT_EQ(write(path, bytes, pictures::Existing::replace), "");
        EXPECT_EQ(contents(path), bytes);
    }
}

TEST(FileBytes, KeepingAFileThatExistsIsAnErrorAndLeavesIt) {
    const testing_support::ScratchDirectory scratch("file-bytes");
    const std::filesystem::path path = scratch.path() / "picture.png";
    EXPECT_EQ(write(path, "first", pictures::Existing::keep), "");
    // With keep, a second write to an existing path fails with the path and the system's error
    // text, and the first contents stay.
    EXPECT_EQ(write(path, "second", pictures::Existing::keep), "cannot write " + path.string() + ": File exists");
    EXPECT_EQ(contents(path), "first");
}

TEST(FileBytes, AFileThatCannotBeWrittenSaysWhy) {
    const testing_support::ScratchDirectory scratch("file-bytes");
    // The parent directory does not exist, so the write fails with the path and the system's error
    // text.
    const std::filesystem::path path = scratch.path() / "missing" / "picture.png";
    EXPECT_EQ(write(path, "bytes", pictures::Existing::replace),
              "cannot write " + path.string() + ": No such file or directory");
}

}  // namespace
