// The picture key: where the pictures go, their names, that the key stays
// with the host, and saving twice in one second or into a folder that cannot
// be written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "host/sdl/picture_key.h"
#include "host/sdl/sdl_keys.h"
#include "tests/support/test_host.h"

namespace {

// The homes that exist here: a pupil's and a teacher's.
bool homeExists(const std::string& path) { return path == "/home/pupil" || path == "/home/teacher"; }

// The expected folders follow this precedence: XDG_PICTURES_DIR; then the pictures line of
// user-dirs.dirs with $HOME filled in; then Pictures in the home. Without an existing home the
// fallback is the start folder, even when a user-dirs.dirs is given.
TEST(PictureKey, PicturesGoToTheUsersPicturesFolderNeverWhereTheProgramStarted) {
    // A user-dirs.dirs as the desktop writes it: a comment line, a desktop folder, then a pictures
    // folder under $HOME whose name is written as UTF-8 byte escapes.
    const std::string czech =
        "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Plocha\"\n"
        "XDG_PICTURES_DIR=\"$HOME/Obr\xC3\xA1zky\"\n";
    struct Case {
        const char* what;
        std::optional<std::string> xdg, userDirs, home;
        const char* folder;
    };
    const Case cases[] = {
        {"the environment first", "/data/pictures", czech, "/home/pupil", "/data/pictures"},
        {"then user-dirs.dirs", std::nullopt, czech, "/home/pupil", "/home/pupil/Obr\xC3\xA1zky"},
        {"user-dirs.dirs naming no pictures", std::nullopt, "XDG_MUSIC_DIR=\"$HOME/M\"\n", "/home/pupil",
         "/home/pupil/Pictures"},
        {"no user-dirs.dirs: ~/Pictures", std::nullopt, std::nullopt, "/home/teacher", "/home/teacher/Pictures"},
        {"a home that does not exist", std::nullopt, std::nullopt, "/nonexistent", "/started/here"},
        {"no home", std::nullopt, czech, std::nullopt, "/started/here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The environment is given as XDG_PICTURES_DIR, user-dirs.dirs text, home and start
        // folder. homeExists replaces the filesystem check.
        EXPECT_EQ(sdl::picturesFolder({c.xdg, c.userDirs, c.home, "/started/here"}, homeExists), c.folder);
    }
}

// What the desktop reports, in scratch homes: the environment, the
// user-dirs.dirs of its configuration folder, the folders there are.
TEST(PictureKey, ThePicturesFolderOfAUserFromTheDesktopsReport) {
    namespace fs = std::filesystem;
    // The process id keeps concurrent runs apart. Removing first clears anything left by an
    // earlier run.
    const fs::path root = fs::temp_directory_path() / ("elemarium-pictures-folder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // ASSERT_NE inside this lambda returns only from the lambda, so a failed open records a
    // failure and the test carries on.
    const auto userDirs = [](const fs::path& configFolder, const std::string& line) {
        fs::create_directories(configFolder);
        std::FILE* file = std::fopen((configFolder / "user-dirs.dirs").c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(("# written by the desktop\n" + line + "\n").c_str(), file);
        std::fclose(file);
    };
    const std::string bare = (root / "bare").string();
    const std::string czech = (root / "czech").string();
    const std::string elsewhere = (root / "elsewhere").string();
    const std::string started = (root / "started").string();
    const std::string data = (root / "data").string();
    fs::create_directories(bare);
    fs::create_directories(czech + "/Obr\xC3\xA1zky");
    userDirs(czech + "/.config", "XDG_PICTURES_DIR=\"$HOME/Obr\xC3\xA1zky\"");
    // A separate configuration folder, reached only through XDG_CONFIG_HOME, names an absolute
    // folder outside every home.
    userDirs(root / "config", "XDG_PICTURES_DIR=\"" + elsewhere + "\"");
    fs::create_directories(started);
    fs::create_directories(data);

    struct Case {
        const char* what;
        // The three fields are XDG_PICTURES_DIR, XDG_CONFIG_HOME and HOME, in the order the cases
        // use them.
        sdl::PicturesEnvironment environment;
        std::string start;
        std::optional<std::string> folder;
    };
    const std::optional<std::string> none;
    // The last two cases give no folder whenever the choice would be the data folder, whether
    // XDG_PICTURES_DIR names it or it is the start folder with no home.
    const Case cases[] = {
        {"a home without pictures: ~/Pictures, made", {none, none, bare}, started, bare + "/Pictures"},
        {"the folder user-dirs.dirs names", {none, none, czech}, started, czech + "/Obr\xC3\xA1zky"},
        {"user-dirs.dirs of $XDG_CONFIG_HOME", {none, (root / "config").string(), czech}, started, elsewhere},
        {"no such home: where the program started", {none, none, (root / "no-home").string()}, started, started},
        {"$XDG_PICTURES_DIR first", {(root / "mine").string(), none, czech}, started, (root / "mine").string()},
        {"never the data folder, named", {data, none, bare}, started, none},
        {"never the data folder, started in", {none, none, none}, data, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdl::picturesFolderOfUser(c.environment, c.start, data), c.folder);
    }
    // The calls above have effects on disk: the bare home gains Pictures, while the czech home and
    // the missing home get nothing made.
    EXPECT_TRUE(fs::is_directory(bare + "/Pictures"));
    EXPECT_FALSE(fs::exists(czech + "/Pictures")) << "made ~/Pictures although user-dirs.dirs names another folder";
    EXPECT_FALSE(fs::exists(root / "no-home")) << "made a home folder";
    fs::remove_all(root);
}

// user-dirs.dirs as the desktop's own tools write and read it.
TEST(PictureKey, UserDirsNameThePicturesFolder) {
    struct Case {
        const char* text;
        std::optional<std::string> folder;
    };
    // The expectations are: $HOME expands only as a whole word; leading spaces are allowed;
    // backslash escapes a quote; the last pictures line wins. Comments, relative paths, unclosed
    // quotes, other keys and empty text give no folder.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Obr\xC3\xA1zky\"", "/home/pupil/Obr\xC3\xA1zky"},
        {"  XDG_PICTURES_DIR=\"/srv/pictures\"\n", "/srv/pictures"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/pupil"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"best\\\" shots\"\n", "/home/pupil/My \"best\" shots"},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/pupil/B"},  // the last one counts
        {"# XDG_PICTURES_DIR=\"$HOME/Old\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative/pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"$HOME/x\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sdl::picturesFolderInUserDirs(c.text, "/home/pupil"), c.folder);
    }
}

TEST(PictureKey, NamedByDateAndTime) {
    // tm_year counts from 1900 and tm_mon from zero, so 2 becomes 03. Hour 9, minute 5 and second
    // 3 become 090503 with zero padding.
    std::tm time{};
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 7;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 3;
    EXPECT_EQ(sdl::pictureName(time), "elemarium-2024-03-07-090503");
}

TEST(PictureKey, NeverReachesTheProgram) {
    // Press and release both give no key event, so the program never sees the picture key.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_KeyboardEvent key{};
        key.type = type;
        key.keysym.scancode = sdl::pictureKey;
        key.keysym.sym = SDLK_F12;
        EXPECT_FALSE(sdl::keyEventFor(key, ""));
    }
}

// Each test gets its own per-process folder, emptied and made before the test and removed after.
// The zeroed time gives every save in one test the same name.
class PictureKeySaving : public ::testing::Test {
protected:
    PictureKeySaving() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~PictureKeySaving() override { std::filesystem::remove_all(folder); }

    testing_support::MachineFixture machine;
    pictures::GraphicsRecording recording;
    std::tm time{};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("elemarium-picture-key-" + std::to_string(::getpid()));
};

TEST_F(PictureKeySaving, PicturesOfOneSecondGetNamesOfTheirOwn) {
    // Two saves at the same time: the second gets the suffix -2 rather than overwriting the first.
    // The return value is the message to show.
    const std::string first = sdl::savePictures(folder.string(), time, recording, {});
    const std::string second = sdl::savePictures(folder.string(), time, recording, {});
    const std::string name = sdl::pictureName(time);
    EXPECT_EQ(first, "saved " + (folder / name).string() + ".png");
    EXPECT_EQ(second, "saved " + (folder / name).string() + "-2.png");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / (name + ".png")));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / (name + "-2.png")));
    EXPECT_FALSE(std::filesystem::exists(folder / (name + ".svg"))) << "a text screen has no SVG";
}

TEST_F(PictureKeySaving, AFolderThatCannotBeWrittenIsSaid) {
    const std::filesystem::path notAFolder = folder / "file";
    std::FILE* file = std::fopen(notAFolder.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // A regular file stands where a folder must be, so the path below it cannot be made. The
    // message starts with a fixed prefix and carries the system's error text.
    const std::string message = sdl::savePictures((notAFolder / "pictures").string(), time, recording, {});
    EXPECT_EQ(message.rfind("cannot save the picture: cannot write ", 0), 0u) << message;
    EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
}

TEST_F(PictureKeySaving, NoFolderIsSaid) {
    EXPECT_EQ(sdl::savePictures(std::nullopt, time, recording, {}),
              "cannot save the picture: no pictures folder (set XDG_PICTURES_DIR)");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
