#pragma once
// Snapshots of what the display shows: NNN.png always; in text mode also
// NNN.vram (the 4000 bytes of the text buffer, character then attribute for
// each cell, row by row) and NNN.txt (the 25 rows in UTF-8).

#include <string>

namespace headless {

class SnapshotWriter {
public:
    // Without a directory, snapshots are not written.
    explicit SnapshotWriter(std::string directory) : directory_(std::move(directory)) {}

    // Writes the next numbered snapshot; false when a file could not be written.
    bool write();

private:
    std::string directory_;
    int count_ = 0;
};

// The text screen as 25 lines of UTF-8, each character decoded through the
// glyph set in force.
std::string textScreenAsUtf8();

// Creates the directory if needed and checks that files can be written in it.
bool prepareOutputDirectory(const std::string& directory);

}  // namespace headless
