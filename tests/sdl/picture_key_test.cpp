// The picture key: where the pictures go, their names, that the key stays
// with the host, and saving twice in one second or into a folder that cannot
// be written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "host/sdl/picture_key.h"
#include "host/sdl/sdl_keys.h"
#include "tests/support/test_host.h"

namespace {

bool homePicturesExists(const std::string& path) { return path == "/home/pupil/Pictures"; }

TEST(PictureKey, PicturesGoToTheUsersPicturesFolder) {
    struct Case {
        std::optional<std::string> xdg, home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data/pictures", "/home/pupil", "/data/pictures"},
        {std::nullopt, "/home/pupil", "/home/pupil/Pictures"},
        {std::nullopt, "/home/teacher", "."},  // no Pictures folder there
        {std::nullopt, std::nullopt, "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::picturesFolder(c.xdg, c.home, homePicturesExists), c.folder) << c.folder;
    }
}

TEST(PictureKey, NamedByDateAndTime) {
    std::tm time{};
    time.tm_year = 2024 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 7;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 3;
    EXPECT_EQ(desktop::pictureName(time), "elemarium-2024-03-07-090503");
}

TEST(PictureKey, NeverReachesTheProgram) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_KeyboardEvent key{};
        key.type = type;
        key.keysym.scancode = desktop::pictureKey;
        key.keysym.sym = SDLK_F12;
        EXPECT_FALSE(desktop::keyEventFor(key, ""));
    }
}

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
    const std::string first = desktop::savePictures(folder.string(), time, recording, {});
    const std::string second = desktop::savePictures(folder.string(), time, recording, {});
    const std::string name = desktop::pictureName(time);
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
    const std::string message = desktop::savePictures((notAFolder / "pictures").string(), time, recording, {});
    EXPECT_EQ(message.rfind("cannot save the picture: cannot write ", 0), 0u) << message;
    EXPECT_NE(message.find("Not a directory"), std::string::npos) << message;
}

}  // namespace
