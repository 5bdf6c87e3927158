#pragma once
// Snapshots of what the display shows: NNN.png always (a palette PNG); in
// text mode also NNN.vram (the 4000 bytes of the text buffer, character then
// attribute for each cell, row by row) and NNN.txt (the 25 rows in UTF-8); on
// graphics screens, when asked for, NNN.svg (the screen as vector graphics).

#include <string>

#include "host/pictures/graphics_recording.h"
#include "host/pictures/picture_files.h"

namespace headless {

struct SnapshotKinds {
    pictures::Vector vector = pictures::Vector::none;
    pictures::Ink ink = pictures::Ink::screen;
};

class SnapshotWriter {
public:
    // Without a directory, snapshots are not written.
    explicit SnapshotWriter(std::string directory, SnapshotKinds kinds = {})
        : directory_(std::move(directory)), kinds_(kinds) {}

    // Writes the next numbered snapshot; false when a file could not be written.
    bool write();

    // Whether the snapshots need the graphics operations (for SVG), and the
    // next of them.
    bool wantsGraphicsOperations() const { return !directory_.empty() && kinds_.vector == pictures::Vector::svg; }
    void recordGraphics(const graphics::Operation& operation) { recording_.take(operation); }

private:
    std::string directory_;
    SnapshotKinds kinds_;
    pictures::GraphicsRecording recording_;
    int count_ = 0;
};

// Creates the directory if needed and checks that files can be written in it.
bool prepareOutputDirectory(const std::string& directory);

}  // namespace headless
