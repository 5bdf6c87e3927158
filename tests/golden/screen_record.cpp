/*
 * Writes a headless run out as text, the form golden screens are kept in. runCase puts the bundled
 * data files into the run's directory, optionally cutting the element data to its first lines, and
 * only then starts the program. recordScreens joins the command line, exit status, standard
 * output, graphics trace and each snapshot: a text snapshot as three 25-row grids, a graphics one
 * as a single header line.
 */
#include "tests/golden/screen_record.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/scenario/headless_run.h"
#include "tests/support/code_page_literals.h"
#include "tests/support/utf8.h"

namespace golden {

namespace {

const std::filesystem::path dataDirectory = ELEMARIUM_DATA_DIR;
constexpr int columns = 80;
constexpr int rows = 25;

char hexDigit(unsigned value) { return "0123456789ABCDEF"[value & 0x0F]; }

// The 4000 bytes of a text snapshot as three grids of 25 rows: the
// characters (between bars, so that trailing spaces show), then the high and
// the low half of each attribute as a hex digit under its character.
std::string textSnapshot(int snapshot, const std::string& vram) {
    std::string characters = "-- snapshot " + std::to_string(snapshot) + ": characters\n";
    std::string backgrounds =
        "-- snapshot " + std::to_string(snapshot) + ": background colours (8 and above: blinking)\n";
    std::string foregrounds = "-- snapshot " + std::to_string(snapshot) + ": foreground colours\n";
    // A buffer that is not exactly 4000 bytes gets only its header and its size.
    if (vram.size() != static_cast<std::size_t>(columns * rows * 2)) {
        return characters + "(a text buffer of " + std::to_string(vram.size()) + " bytes)\n";
    }
    for (int row = 0; row < rows; ++row) {
        characters += '|';
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = static_cast<std::size_t>((row * columns + column) * 2);
            const auto character = static_cast<std::uint8_t>(vram[at]);
            const auto attribute = static_cast<unsigned char>(vram[at + 1]);
            // Each byte is written as its UTF-8 code literal so that the grid reads as text.
            characters += testing_support::utf8(testing_support::codeLiteral(character));
            backgrounds += hexDigit(attribute >> 4);
            foregrounds += hexDigit(attribute);
        }
        characters += "|\n";
        backgrounds += '\n';
        foregrounds += '\n';
    }
    return characters + backgrounds + foregrounds;
}

std::string commandLine(const ScreenCase& screenCase) {
    std::string line = "elemarium-headless --keys '" + screenCase.keys + "'";
    for (const std::string& option : screenCase.options) line += " " + option;
    if (!screenCase.elementData) line += "  (no prvkyus.dat)";
    if (!screenCase.substanceIndex) line += "  (no vzorceus.ndx)";
    if (screenCase.elementLines > 0)
        line += "  (the first " + std::to_string(screenCase.elementLines) + " lines of prvkyus.dat)";
    return line;
}

}  // namespace

int runCase(const ScreenCase& screenCase, scenario::HeadlessRun& run) {
    if (screenCase.elementData) {
        std::string lines = scenario::readFile(dataDirectory / "prvkyus.dat");
        if (screenCase.elementLines > 0) {
            std::size_t kept = 0;
            // Each pass keeps up to just past the next newline; with none left, min gives size −
            // 1, keeping the rest. "a\nb\nc" with one line keeps "a\n".
            for (int line = 0; line < screenCase.elementLines && kept < lines.size(); ++line)
                kept = std::min(lines.find('\n', kept), lines.size() - 1) + 1;
            lines.resize(kept);
        }
        // Written in binary so the line ends stay as they are.
        std::ofstream(run.workDirectory() / "prvkyus.dat", std::ios::binary) << lines;
    }
    // With default options copy_file fails if the file already exists, so runCase is meant once
    // per run directory.
    if (screenCase.substanceIndex)
        std::filesystem::copy_file(dataDirectory / "vzorceus.ndx", run.workDirectory() / "vzorceus.ndx");
    return run.run(screenCase.options, screenCase.keys);
}

std::string recordScreens(const ScreenCase& screenCase) {
    scenario::HeadlessRun run;
    const int status = runCase(screenCase, run);
    std::string record = commandLine(screenCase) + "\nexit status " + std::to_string(status) + "\n";
    if (!run.standardOutput().empty()) {
        record += "-- standard output\n" + run.standardOutput();
        // The note keeps the next section header on a line of its own.
        if (run.standardOutput().back() != '\n') record += "\n(no line end)\n";
    }
    record += "-- graphics trace\n";
    for (const std::string& line : run.traceLines()) record += line + "\n";
    for (int snapshot = 1; snapshot <= run.snapshotCount(); ++snapshot) {
        if (run.snapshotExists(snapshot, "vram")) {
            record += textSnapshot(snapshot, run.snapshotFile(snapshot, "vram"));
        } else {
            record += "-- snapshot " + std::to_string(snapshot) + ": graphics screen\n";
        }
    }
    return record;
}

}  // namespace golden
