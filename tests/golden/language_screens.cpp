#include "tests/golden/language_screens.h"

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "graphics/font_letters.h"
#include "language/letters.h"
#include "language/utf8.h"
#include "platform/codepage.h"
#include "screen/kamenicky.h"
#include "tests/scenario/headless_run.h"
#include "tools/po_file.h"

namespace golden {

namespace {

constexpr int columns = 80;
constexpr int rows = 25;
constexpr int fontCell = 8;  // the graphics font's pixels a letter, at magnification 1

// A letter in the standard PC glyphs: the character set's own, or without its accent.
std::uint8_t plainByte(char32_t c) {
    if (c < 0x80) return static_cast<std::uint8_t>(c);
    for (std::size_t code = 0x80; code < platform::codePage437.size(); ++code) {
        if (platform::codePage437[code] == c) return static_cast<std::uint8_t>(code);
    }
    const std::optional<char32_t> base = language::withoutAccent(c);
    return base ? static_cast<std::uint8_t>(*base) : '?';
}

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

std::vector<CatalogueText> readCatalogue(const std::filesystem::path& poFile) {
    const tools::PoResult read = tools::readPoFile(scenario::readFile(poFile));
    std::vector<CatalogueText> texts;
    if (!read.error.empty()) return texts;
    for (const tools::PoEntry& entry : read.file.entries)
        texts.push_back({entry.context, entry.original, entry.translation});
    return texts;
}

std::vector<std::string> shownPieces(std::string_view text, Shown shown, LeadingBlanks leading) {
    static const std::regex place(R"(%[-+ #0-9]*[sdiuc]|\{[0-9]+\}|\{arrows\})");
    std::string withoutHotkeys(text);
    withoutHotkeys.erase(std::remove(withoutHotkeys.begin(), withoutHotkeys.end(), '&'), withoutHotkeys.end());
    std::vector<std::string> pieces;
    std::string piece;
    const auto endPiece = [&] {
        std::string kept = trimmed(piece);
        if (pieces.empty() && leading == LeadingBlanks::kept && !kept.empty())
            kept.insert(0, piece.find_first_not_of(' '), ' ');
        if (kept.size() >= 2) pieces.push_back(std::move(kept));
        piece.clear();
    };
    std::sregex_token_iterator part(withoutHotkeys.begin(), withoutHotkeys.end(), place, {-1, 0});
    for (const std::sregex_token_iterator end; part != end; ++part) {
        const std::string word = part->str();
        if (word == "{arrows}" && shown == Shown::glyphScreen) {
            piece += "\xC9\xFA,\xCA\xFB";
        } else if (std::regex_match(word, place)) {
            endPiece();
        } else {
            piece += inShownBytes(word, shown);
        }
    }
    endPiece();
    return pieces;
}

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
    const int cells = last == std::string::npos ? 0 : static_cast<int>(last) + 1;
    return textLeft(*this) + cells * fontCell * magnification - 1;
}

std::optional<TraceText> traceText(std::string_view line) {
    static const std::regex textLine(R"re(text (-?\d+) (-?\d+) (\d+) ([lc]) \d+ "(.*)")re");
    std::cmatch found;
    if (!std::regex_match(line.begin(), line.end(), found, textLine)) return std::nullopt;
    TraceText text{
        std::stoi(found[1].str()), std::stoi(found[2].str()), std::stoi(found[3].str()), found[4].str() == "c", {}};
    const std::string quoted = found[5].str();
    for (std::size_t at = 0; at < quoted.size(); ++at) {
        if (quoted[at] == '\\' && at + 1 < quoted.size() && quoted[at + 1] == 'x') {
            text.text += static_cast<char>(std::strtoul(quoted.substr(at + 2, 2).c_str(), nullptr, 16));
            at += 3;
        } else if (quoted[at] == '\\' && at + 1 < quoted.size()) {
            text.text += quoted[++at];
        } else {
            text.text += quoted[at];
        }
    }
    return text;
}

}  // namespace golden
