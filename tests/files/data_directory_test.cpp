#include "host/files/data_directory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::FILE* written = std::fopen(file.c_str(), "w");
    ASSERT_NE(written, nullptr);
    std::fclose(written);
}

TEST(DataDirectory, OwnFilesWinThenTheInstalledDirectory) {
    const testing_support::ScratchDirectory scratch("data-directory");
    const fs::path root = scratch.path();
    touch(root / "own/vzorceus.ndx");                    // a user's own file, the other missing
    touch(root / "capitals/PRVKYUS.DAT");                // a user's own file as an old PC named it
    fs::create_directories(root / "empty");              // neither file
    fs::create_directories(root / "odd/prvkyus.dat");    // not a file, but under a data file's name
    touch(root / "empty-but-other/notes.txt");           // other files do not count
    touch(root / "prefix/share/elemarium/prvkyus.dat");  // an installed program
    touch(root / "prefix/share/elemarium/vzorceus.ndx");
    fs::create_directories(root / "prefix/bin");
    touch(root / "elsewhere/build/data/prvkyus.dat");  // a program in a build tree, data laid out beside it
    fs::create_directories(root / "alone/bin");        // a program without data anywhere

    struct Case {
        const char* what;
        std::optional<std::string> asked;
        const char* current;
        const char* program;
        std::string directory;  // relative to the root; "" stays in the current directory
        std::string error;
        bool found = true;
    };
    const std::string missing = (root / "missing").string();
    const std::string file = (root / "own/vzorceus.ndx").string();
    const Case cases[] = {
        {"own file in the current directory", {}, "own", "prefix/bin", "", ""},
        {"own file named in capitals", {}, "capitals", "prefix/bin", "", ""},
        {"anything under a data file's name", {}, "odd", "prefix/bin", "", ""},
        {"none here: the installed directory", {}, "empty", "prefix/bin", "prefix/share/elemarium", ""},
        {"other files are not data files", {}, "empty-but-other", "prefix/bin", "prefix/share/elemarium", ""},
        {"none here: the build tree's data", {}, "empty", "elsewhere/build", "elsewhere/build/data", ""},
        {"none anywhere: the current directory", {}, "empty", "alone/bin", "", "", false},
        {"asked outright, over own files", (root / "empty").string(), "own", "prefix/bin", "empty", ""},
        {"asked, missing", missing, "own", "prefix/bin", "", "no data directory " + missing},
        {"asked, a file", file, "empty", "prefix/bin", "", "no data directory " + file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host_files::DataDirectoryChoice choice =
            host_files::chooseDataDirectory({c.asked, (root / c.current).string(), (root / c.program).string() + "/"});
        EXPECT_EQ(choice.error, c.error);
        EXPECT_EQ(choice.found, c.found);
        const std::string expected = c.directory.empty() ? "" : (root / c.directory).lexically_normal().string();
        EXPECT_EQ(fs::path(choice.directory).lexically_normal().string(), expected);
    }
}

}  // namespace
