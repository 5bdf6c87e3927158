/*
 * Turns a language's run of the walk and its catalogue into bytes that checks can compare.
 * runInLanguage runs a case through runCase with a speech log added, and gathers each snapshot's
 * text buffer, the trace, standard output and the spoken lines. inShownBytes and shownPieces
 * convert UTF-8 program texts into the byte set of the screen showing them, so they can be
 * searched for in screenRows' rows or in texts that traceText parses from trace lines. TraceText's
 * left and right give such a text's pixel span from its position, alignment and magnification.
 */
#include "tests/golden/language_screens.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/font_letters.h"
#include "language/letters.h"
#include "language/utf8.h"
#include "platform/codepage.h"
#include "screen/kamenicky.h"
#include "tests/scenario/headless_run.h"
#include "tests/support/catalogue_places.h"
#include "tools/po_file.h"

namespace golden {

namespace {

// A text buffer holds two bytes a cell, character then attribute, so 80 × 25 × 2 = 4000 bytes.
constexpr int columns = 80;
constexpr int rows = 25;
constexpr int fontCell = 8;  // the graphics font's pixels a letter, at magnification 1

// A letter in the standard PC glyphs: the character set's own, or without its accent.
std::uint8_t plainByte(char32_t c) {
    // Above ASCII, the first code page slot from 0x80 holding the character wins; only a character
    // missing from the code page falls back to its unaccented base, else '?'.
    if (c < 0x80) return static_cast<std::uint8_t>(c);
    for (std::size_t code = 0x80; code < platform::codePage437.size(); ++code) {
        if (platform::codePage437[code] == c) return static_cast<std::uint8_t>(code);
    }
    const std::optional<char32_t> base = language::withoutAccent(c);
    return base ? static_cast<std::uint8_t>(*base) : '?';
}

// A zero from either lookup means the character has no byte there and is shown as '?'.
std::uint8_t shownByte(char32_t c, Shown shown) {
    switch (shown) {
        case Shown::glyphScreen: {
            const std::uint8_t byte = screen::kamenickyByte(c);
            return byte != 0 ? byte : '?';
        }
        case Shown::plainScreen:
            return plainByte(c);
        case Shown::graphicsScreen: {
            const std::uint8_t byte = graphics::fontByte(c);
            return byte != 0 ? byte : '?';
        }
        case Shown::utf8:
            break;
    }
    return '?';
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

// Each decoded character becomes exactly one byte; an undecodable byte (length 0) is stepped over
// alone and shown as '?'.
std::string inShownBytes(std::string_view utf8, Shown shown) {
    if (shown == Shown::utf8) return std::string(utf8);
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const language::DecodedCharacter decoded = language::decodeUtf8(utf8, at);
        at += decoded.length == 0 ? 1 : decoded.length;
        out += static_cast<char>(shownByte(decoded.length == 0 ? U'?' : decoded.character, shown));
    }
    return out;
}

LanguageRun runInLanguage(const ScreenCase& screenCase, const std::string& program) {
    scenario::HeadlessRun run;
    run.setProgram(program);
    const std::filesystem::path speech = run.workDirectory() / "speech.txt";
    ScreenCase speaking = screenCase;
    speaking.options.insert(speaking.options.begin(), {"--speech", speech.string()});
    LanguageRun result;
    result.status = runCase(speaking, run);
    for (int snapshot = 1; snapshot <= run.snapshotCount(); ++snapshot) {
        result.textScreens.push_back(run.snapshotExists(snapshot, "vram")
                                         ? std::optional<std::string>(run.snapshotFile(snapshot, "vram"))
                                         : std::nullopt);
    }
    result.trace = run.traceLines();
    result.standardOutput = run.standardOutput();
    result.speech = scenario::readLines(speech);
    return result;
}

bool onPlainDisplay(const ScreenCase& screenCase) {
    return std::find(screenCase.options.begin(), screenCase.options.end(), "-") != screenCase.options.end();
}

// A PO file that fails to parse gives an empty list, not a partial one.
std::vector<CatalogueText> readCatalogue(const std::filesystem::path& poFile) {
    const tools::PoResult read = tools::readPoFile(scenario::readFile(poFile));
    std::vector<CatalogueText> texts;
    if (!read.error.empty()) return texts;
    for (const tools::PoEntry& entry : read.file.entries)
        texts.push_back({entry.context, entry.original, entry.translation});
    return texts;
}

// Words gather until a place or the end and are converted then; each place closes the piece, so
// "Name: %3s kg" gives "Name:" and "kg".
std::vector<std::string> shownPieces(std::string_view text, Shown shown, LeadingBlanks leading) {
    std::string withoutHotkeys(text);
    withoutHotkeys.erase(std::remove(withoutHotkeys.begin(), withoutHotkeys.end(), '&'), withoutHotkeys.end());
    std::vector<std::string> pieces;
    std::string piece;
    const auto endPiece = [&] {
        std::string kept = trimmed(piece);
        // Only the first piece gets back its leading spaces, counted on the untrimmed piece.
        if (pieces.empty() && leading == LeadingBlanks::kept && !kept.empty())
            kept.insert(0, piece.find_first_not_of(' '), ' ');
        if (kept.size() >= 2) pieces.push_back(std::move(kept));
        piece.clear();
    };
    std::string words;  // what lies between two places
    // Running up to at == size lets the words after the last place be added before the break.
    for (std::size_t at = 0; at <= withoutHotkeys.size();) {
        const std::size_t length = testing_support::placeLength(withoutHotkeys, at);
        if (length == 0 && at < withoutHotkeys.size()) {
            words += withoutHotkeys[at++];
            continue;
        }
        piece += inShownBytes(words, shown);
        words.clear();
        if (length == 0) break;
        // On the glyph screen {arrows} becomes fixed bytes inside the current piece; elsewhere it
        // splits pieces like any place.
        if (withoutHotkeys.compare(at, length, "{arrows}") == 0 && shown == Shown::glyphScreen) {
            piece += "\xC9\xFA,\xCA\xFB";
        } else {
            endPiece();
        }
        at += length;
    }
    endPiece();
    return pieces;
}

// A buffer of any size but 4000 gives no rows; each row takes only the even bytes, the characters.
std::vector<std::string> screenRows(const std::string& vram) {
    std::vector<std::string> result;
    if (vram.size() != static_cast<std::size_t>(columns * rows * 2)) return result;
    for (int row = 0; row < rows; ++row) {
        std::string characters;
        for (int column = 0; column < columns; ++column)
            characters += vram[static_cast<std::size_t>((row * columns + column) * 2)];
        result.push_back(characters);
    }
    return result;
}

namespace {

// Width is bytes × 8 × magnification; "ab" centred on x 100 at magnification 2 is 32 pixels wide
// and starts at 84.
int textLeft(const TraceText& text) {
    const int width = static_cast<int>(text.text.size()) * fontCell * text.magnification;
    return text.centred ? text.x - width / 2 : text.x;
}

}  // namespace

int TraceText::left() const {
    const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
    return textLeft(*this) + static_cast<int>(blanks) * fontCell * magnification;
}

int TraceText::right() const {
    const std::size_t last = text.find_last_not_of(' ');
    // "ab " at x 0, magnification 1, ends at 15; an all-blank text ends one pixel left of its
    // start.
    const int cells = last == std::string::npos ? 0 : static_cast<int>(last) + 1;
    return textLeft(*this) + cells * fontCell * magnification - 1;
}

std::optional<TraceText> traceText(std::string_view line) {
    // text X Y MAGNIFICATION l|c ATTRIBUTE "TEXT"
    if (line.substr(0, 5) != "text ") return std::nullopt;
    std::size_t at = 5;
    // Requires digits followed by a space and steps past it, leaving at on the next field.
    const auto number = [&](bool mayBeNegative) -> std::optional<int> {
        const std::size_t start = at;
        if (mayBeNegative && at < line.size() && line[at] == '-') ++at;
        const std::size_t digits = at;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
        if (at == digits || at >= line.size() || line[at] != ' ') return std::nullopt;
        return std::stoi(std::string(line.substr(start, at++ - start)));
    };
    // The declarators are evaluated in order, which matters because each call advances at.
    const std::optional<int> x = number(true), y = number(true), magnification = number(false);
    if (!x || !y || !magnification || at + 2 > line.size() || (line[at] != 'l' && line[at] != 'c') ||
        line[at + 1] != ' ')
        return std::nullopt;
    const bool centred = line[at] == 'c';
    at += 2;
    // The attribute is read only to skip it.
    if (!number(false) || at >= line.size() || line[at] != '"' || line.back() != '"' || line.size() < at + 2)
        return std::nullopt;
    TraceText text{*x, *y, *magnification, centred, {}};
    const std::string quoted(line.substr(at + 1, line.size() - at - 2));
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        // \xHH gives the byte of its two hex digits; any other backslash takes the next character
        // literally.
        if (quoted[i] == '\\' && i + 1 < quoted.size() && quoted[i + 1] == 'x') {
            text.text += static_cast<char>(std::strtoul(quoted.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else if (quoted[i] == '\\' && i + 1 < quoted.size()) {
            text.text += quoted[++i];
        } else {
            text.text += quoted[i];
        }
    }
    return text;
}

}  // namespace golden
