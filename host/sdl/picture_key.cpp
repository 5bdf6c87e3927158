/*
 * The user's pictures folder is found here, and the display's recording is saved under an unused
 * time-stamped name. picturesFolderOfUser gathers the environment and reads user-dirs.dirs, then
 * lets picturesFolder choose. It makes ~/Pictures when that is the choice and is missing, and
 * refuses the data directory. savePictures then tries numbered names, writes through
 * pictures::writePictures and returns the message for the user.
 */
#include "host/sdl/picture_key.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "host/files/whole_file.h"
#include "host/pictures/picture_files.h"
#include "host/sdl/environment.h"

namespace sdl {

namespace {

// access follows symbolic links, so a link to nothing counts as free.
bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Pictures saved within one second get -2, -3 ... after the time.
constexpr int mostPicturesPerSecond = 100;

}  // namespace

// Every line is scanned, and a later matching line replaces an earlier one. With home "/h", the
// line XDG_PICTURES_DIR="$HOME/Pics" gives "/h/Pics".
std::optional<std::string> picturesFolderInUserDirs(const std::string& text, const std::string& home) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view homePrefix = "$HOME";
    std::optional<std::string> folder;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        std::string_view line(text.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (!line.starts_with(key)) continue;
        line.remove_prefix(key.size());
        // The value up to its closing quote, a backslash taking the next character as it is.
        std::string value;
        bool closed = false;
        for (std::size_t i = 0; i < line.size() && !closed; ++i) {
            // A backslash as the line's last character has nothing to escape and is kept as it is.
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
            } else {
                value += line[i];
            }
        }
        // A value without its closing quote is ignored.
        if (!closed) continue;
        // "$HOME" alone or followed by '/' is expanded, but "$HOMEX" is not. Relative values are
        // ignored and leave any earlier folder in place.
        if (value.starts_with(homePrefix) && (value.size() == homePrefix.size() || value[homePrefix.size()] == '/')) {
            folder = home + value.substr(homePrefix.size());
        } else if (value.starts_with("/")) {
            folder = value;
        }
    }
    return folder;
}

std::string picturesFolder(const PicturesPlaces& places, bool (*isFolder)(const std::string& path)) {
    if (places.xdgPictures) return *places.xdgPictures;
    if (places.userDirs && places.home) {
        if (std::optional<std::string> named = picturesFolderInUserDirs(*places.userDirs, *places.home)) return *named;
    }
    // Only the home folder is tested here; the Pictures folder is made, if needed, by
    // picturesFolderOfUser.
    if (places.home && isFolder(*places.home)) return *places.home + "/Pictures";
    return places.startDirectory;
}

std::optional<std::string> picturesFolderOfUser(const PicturesEnvironment& environment,
                                                const std::string& startDirectory, const std::string& dataDirectory) {
    PicturesPlaces places{environment.xdgPictures, std::nullopt, environment.home, startDirectory};
    // XDG_CONFIG_HOME is preferred, and ~/.config is used only when it is unset.
    if (environment.configHome || environment.home) {
        places.userDirs = host_files::readWholeFile(
            (environment.configHome ? *environment.configHome : *environment.home + "/.config") + "/user-dirs.dirs");
    }
    std::string folder = picturesFolder(places, existingFolder);
    // This also applies when the environment or user-dirs.dirs named exactly ~/Pictures. When
    // mkdir fails the start directory is used.
    if (places.home && folder == *places.home + "/Pictures" && !existingFolder(folder) &&
        ::mkdir(folder.c_str(), 0777) != 0) {
        folder = startDirectory;
    }
    std::error_code error;
    // With an error code, a missing folder or a failed check counts as not equivalent, so the
    // folder is kept.
    if (std::filesystem::equivalent(folder, dataDirectory, error)) return std::nullopt;
    return folder;
}

std::optional<std::string> picturesFolderOfUser(const std::string& startDirectory) {
    std::error_code error;
    // The current directory is taken as the data directory, since the program runs in it.
    return picturesFolderOfUser(
        {environmentValue("XDG_PICTURES_DIR"), environmentValue("XDG_CONFIG_HOME"), environmentValue("HOME")},
        startDirectory, std::filesystem::current_path(error).string());
}

std::string pictureName(const std::tm& localTime) {
    std::array<char, 64> name{};
    std::strftime(name.data(), name.size(), "elemarium-%Y-%m-%d-%H%M%S", &localTime);
    return name.data();
}

std::string savePictures(const std::optional<std::string>& folder, const std::tm& localTime,
                         const pictures::GraphicsRecording& recording, platform::BlinkPhase phase) {
    if (!folder) return "cannot save the picture: no pictures folder (set XDG_PICTURES_DIR)";
    const std::string name = pictureName(localTime);
    // n = 1 gives the bare name, then "-2" up to "-100". A name is taken when either its PNG or
    // its SVG exists.
    for (int n = 1; n <= mostPicturesPerSecond; ++n) {
        const std::string base = *folder + "/" + name + (n == 1 ? "" : "-" + std::to_string(n));
        if (exists(base + ".png") || exists(base + ".svg")) continue;
        pictures::PictureRequest request;
        request.vector = pictures::Vector::svg;
        request.existing = pictures::Existing::keep;
        request.phase = phase;
        const std::string error = pictures::writePictures(base, recording, request);
        if (!error.empty()) return "cannot save the picture: " + error;
        // Only the PNG is named, even when an SVG was written beside it.
        return "saved " + base + ".png";
    }
    return "cannot save the picture: too many pictures this second";
}

}  // namespace sdl
