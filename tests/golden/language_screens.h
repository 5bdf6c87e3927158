#pragma once
// What a language's run of the walk shows, for the checks that set it beside
// English's: the run's text screens, graphics texts, standard output and
// speech; the language's catalogue; and a catalogue text as the bytes a
// screen shows it in.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/golden/screen_record.h"

namespace golden {

struct LanguageRun {
    int status = 0;
    // Each snapshot's text buffer (.vram), or none for a graphics screen.
    std::vector<std::optional<std::string>> textScreens;
    std::vector<std::string> trace;
    std::string standardOutput;
    std::vector<std::string> speech;  // the --speech log's lines
};

// Runs the case with this copy of the headless host.
LanguageRun runInLanguage(const ScreenCase& screenCase, const std::string& program);

// Whether the case shows the plain display (the program's argument "-").
bool onPlainDisplay(const ScreenCase& screenCase);

// A text of a translated catalogue entry (UTF-8).
struct CatalogueText {
    std::string context;
    std::string english;
    std::string translation;
};

// The translated entries of a PO file.
std::vector<CatalogueText> readCatalogue(const std::filesystem::path& poFile);

enum class Shown {
    glyphScreen,     // a text screen in the program's glyphs (the Kamenický letters)
    plainScreen,     // a text screen in the standard PC glyphs: other letters without their accents
    graphicsScreen,  // the graphics font
    utf8,            // standard output and what is said
};

// A text (UTF-8) in the bytes of the screen it is shown on.
std::string inShownBytes(std::string_view utf8, Shown shown);

// A program text (UTF-8) in the bytes of the screen it is shown on, cut into
// the pieces between the places the program fills ("%3s", "{1}"): the '&'
// of a hotkey left out, {arrows} as the glyphs of the arrows, the blanks
// around each piece trimmed (but those before the text, if kept: they tell
// a line of its own from the same words within another), a piece of fewer
// than two cells left out.
enum class LeadingBlanks { trimmed, kept };
std::vector<std::string> shownPieces(std::string_view text, Shown shown,
                                     LeadingBlanks leading = LeadingBlanks::trimmed);

// A text screen's 25 rows of 80 bytes.
std::vector<std::string> screenRows(const std::string& vram);

// A text drawn on a graphics screen, from a line of the graphics trace.
struct TraceText {
    int x = 0;
    int y = 0;
    int magnification = 1;
    bool centred = false;
    std::string text;  // the font's bytes
    // The first and the last pixel column of its letters, the blanks around
    // them left out.
    int left() const;
    int right() const;
};
std::optional<TraceText> traceText(std::string_view line);

}  // namespace golden
