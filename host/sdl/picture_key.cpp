#include "host/sdl/picture_key.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "host/pictures/picture_files.h"

namespace desktop {

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

bool existingFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Pictures saved within one second get -2, -3 ... after the time.
constexpr int mostPicturesPerSecond = 100;

}  // namespace

std::string picturesFolder(const std::optional<std::string>& xdgPictures, const std::optional<std::string>& home,
                           bool (*isFolder)(const std::string& path)) {
    if (xdgPictures) return *xdgPictures;
    if (home && isFolder(*home + "/Pictures")) return *home + "/Pictures";
    return ".";
}

std::string picturesFolderOfUser() {
    return picturesFolder(environment("XDG_PICTURES_DIR"), environment("HOME"), existingFolder);
}

std::string pictureName(const std::tm& localTime) {
    std::array<char, 64> name{};
    std::strftime(name.data(), name.size(), "elemarium-%Y-%m-%d-%H%M%S", &localTime);
    return name.data();
}

std::string savePictures(const std::string& folder, const std::tm& localTime,
                         const pictures::GraphicsRecording& recording, platform::BlinkPhase phase) {
    const std::string name = pictureName(localTime);
    for (int n = 1; n <= mostPicturesPerSecond; ++n) {
        const std::string base = folder + "/" + name + (n == 1 ? "" : "-" + std::to_string(n));
        if (exists(base + ".png") || exists(base + ".svg")) continue;
        pictures::PictureRequest request;
        request.vector = pictures::Vector::svg;
        request.existing = pictures::Existing::keep;
        request.phase = phase;
        const std::string error = pictures::writePictures(base, recording, request);
        if (!error.empty()) return "cannot save the picture: " + error;
        return "saved " + base + ".png";
    }
    return "cannot save the picture: too many pictures this second";
}

}  // namespace desktop
