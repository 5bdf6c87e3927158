// Writes the tests' pseudo-language (code qps) from the catalogues'
// template: every text of the program with each letter that has an accented
// form on every screen given it, and each word a third longer ('~' after
// it), as far as the text's room allows. A run through every screen in it
// shows at a glance, and to a test, any text that does not come from the
// catalogues: it is the one left in plain English.
//
// The room is what the text's note for the translators says ("at most 34
// cells", "exactly 80 characters", "37 cells"); a text without one may grow.
// Within its room a text first gives up its blanks at the end, then blanks of
// its longer runs between words (one of each run stays), and only then its
// words' growth, last word first. A text of several lines, and the '&' of a
// hotkey with its letter, stay as they are, and so do the places a program
// fills: printf conversions ("%3s"), numbered places ("{1}") and "{arrows}".
//
//   make_pseudo_po elemarium.pot qps.po

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/utf8.h"
#include "tests/support/catalogue_places.h"

namespace {

struct TemplateEntry {
    std::vector<std::string> notes;  // the "#." lines
    std::vector<std::string> flags;  // the "#," lines
    std::optional<std::string> context;
    std::string original;
};

std::string unescaped(std::string_view quoted) {
    std::string out;
    for (std::size_t at = 1; at + 1 < quoted.size(); ++at) {
        if (quoted[at] != '\\') {
            out += quoted[at];
            continue;
        }
        const char next = quoted[++at];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out;
}

// The template's entries, its header (the empty msgid) left out.
std::vector<TemplateEntry> readTemplate(const std::string& text) {
    std::vector<TemplateEntry> entries;
    TemplateEntry entry;
    std::string* field = nullptr;
    std::string contextText;
    const auto finish = [&] {
        if (!entry.original.empty()) entries.push_back(entry);
        entry = TemplateEntry{};
        field = nullptr;
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            finish();
        } else if (line.starts_with("#. ")) {
            entry.notes.emplace_back(line.substr(3));
        } else if (line.starts_with("#, ")) {
            entry.flags.emplace_back(line.substr(3));
        } else if (line.starts_with("msgctxt ")) {
            entry.context = unescaped(line.substr(8));
            field = &*entry.context;
        } else if (line.starts_with("msgid ")) {
            entry.original = unescaped(line.substr(6));
            field = &entry.original;
        } else if (line.starts_with("msgstr ")) {
            field = nullptr;
        } else if (line.starts_with("\"") && field != nullptr) {
            *field += unescaped(line);
        }
        if (end == text.size()) break;
    }
    finish();
    return entries;
}

// The digits at `at` of `text`, as a number; none where there is no digit.
std::optional<std::size_t> numberAt(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start) return std::nullopt;
    return std::stoul(std::string(text.substr(start, at - start)));
}

bool startsWith(std::string_view text, std::size_t at, std::string_view start) {
    return text.substr(at, start.size()) == start;
}

// The room a note gives, in cells: the first "N cells", "N characters" or
// "N columns" (after "at most " or "exactly " where it says so), or "at most
// N"; none where it gives none.
std::optional<std::size_t> roomOf(const std::vector<std::string>& notes) {
    std::string note;
    for (const std::string& line : notes) note += line + " ";
    constexpr std::string_view units[] = {" cells", " characters", " columns"};
    for (std::size_t at = 0; at < note.size(); ++at) {
        for (const std::string_view before : {"at most ", "exactly ", ""}) {
            if (!startsWith(note, at, before)) continue;
            std::size_t end = at + before.size();
            const std::optional<std::size_t> number = numberAt(note, end);
            if (!number) continue;
            for (const std::string_view unit : units)
                if (startsWith(note, end, unit)) return number;
        }
        if (startsWith(note, at, "at most ")) {
            std::size_t end = at + 8;
            if (const std::optional<std::size_t> number = numberAt(note, end)) return number;
        }
    }
    return std::nullopt;
}

// The accented form of an ASCII letter that the text screens (in the
// program's glyphs and, for the vowels, the plain PC glyphs too) and the
// graphics font all show; the letter itself where there is none.
std::string_view accented(const char& c) {
    constexpr std::string_view plain = "aeiouycdnrstzAEIOUYCDNRSTZ";
    constexpr std::string_view accents[] = {"á", "é", "í", "ó", "ú", "ý", "č", "ď", "ň", "ř", "š", "ť", "ž",
                                            "Ä", "É", "Í", "Ö", "Ü", "Ý", "Č", "Ď", "Ň", "Ř", "Š", "Ť", "Ž"};
    const std::size_t at = plain.find(c);
    return at == std::string_view::npos ? std::string_view(&c, 1) : accents[at];
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80) != 0; }

// A text cut into what stays (places, blanks, signs) and its words.
struct Piece {
    std::string text;
    bool word = false;
    std::size_t cells = 0;  // what it takes on the screen
    std::size_t growth = 0;
};

// The length of the place that starts at `at` of `text`, 0 where none does:
// a catalogue's place, or a hotkey's mark ("&" and the byte after it).
std::size_t placeLength(std::string_view text, std::size_t at) {
    if (text[at] == '&') return at + 1 < text.size() && text[at + 1] != '\n' && text[at + 1] != '\r' ? 2 : 0;
    return testing_support::placeLength(text, at);
}

std::vector<Piece> piecesOf(const std::string& text) {
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = placeLength(text, at)) {
            const std::string mark = text.substr(at, length);
            std::size_t cells = 1;
            if (mark == "{arrows}") {
                cells = 5;
            } else if (mark[0] == '%') {
                cells = std::max<std::size_t>(1, std::strtoul(mark.c_str() + 1, nullptr, 10));
            } else if (mark[0] == '{') {
                cells = 3;
            }
            pieces.push_back({mark, false, cells});
            at += mark.size();
            continue;
        }
        const auto character = [&] {
            const language::DecodedCharacter decoded = language::decodeUtf8(text, at);
            const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
            std::string one = text.substr(at, length);
            at += length;
            return one;
        };
        if (!isLetter(text[at])) {
            pieces.push_back({character(), false, 1});
            continue;
        }
        Piece word{"", true};
        while (at < text.size() && isLetter(text[at])) {
            word.text += character();
            ++word.cells;
        }
        word.growth = (word.cells + 1) / 3;
        pieces.push_back(word);
    }
    return pieces;
}

std::string pseudo(const TemplateEntry& entry) {
    const std::string& original = entry.original;
    std::vector<Piece> pieces = piecesOf(original);
    if (original.find('\n') != std::string::npos) {
        for (Piece& piece : pieces) piece.growth = 0;
    }
    std::size_t cells = 0;
    std::size_t growth = 0;
    for (const Piece& piece : pieces) {
        cells += piece.cells;
        growth += piece.growth;
    }
    const std::optional<std::size_t> room = roomOf(entry.notes);
    const std::size_t limit = room ? std::max(*room, cells) : cells + growth;
    std::size_t excess = cells + growth > limit ? cells + growth - limit : 0;
    // Blanks at the end, then the runs of blanks between words, longest first.
    while (excess > 0 && !pieces.empty() && pieces.back().text == " ") {
        pieces.pop_back();
        --excess;
    }
    while (excess > 0) {
        std::size_t longest = 0;
        std::size_t longestEnd = 0;
        for (std::size_t i = 0, run = 0; i < pieces.size(); ++i) {
            run = pieces[i].text == " " ? run + 1 : 0;
            const bool inside = i >= run && i + 1 < pieces.size();
            if (run > longest && inside && pieces[i + 1].text != " ") {
                longest = run;
                longestEnd = i;
            }
        }
        if (longest < 2) break;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(longestEnd));
        --excess;
    }
    for (std::size_t i = pieces.size(); i-- > 0 && excess > 0;) {
        const std::size_t given = std::min(excess, pieces[i].growth);
        pieces[i].growth -= given;
        excess -= given;
    }
    std::string out;
    for (const Piece& piece : pieces) {
        if (!piece.word) {
            out += piece.text;
            continue;
        }
        for (const char& c : piece.text) out += accented(c);
        out += std::string(piece.growth, '~');
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pseudo_po elemarium.pot qps.po\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream out(argv[2], std::ios::binary);
    out << "# The tests' pseudo-language, made by make_pseudo_po from the catalogues' template.\n"
           "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Elemarium\\n\"\n\"PO-Revision-Date: 2000-01-01 "
           "00:00+0000\\n\"\n"
           "\"Last-Translator: the tests\\n\"\n\"Language-Team: none\\n\"\n\"Language: qps\\n\"\n\"MIME-Version: "
           "1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n\n";
    for (const TemplateEntry& entry : readTemplate(text)) {
        for (const std::string& flags : entry.flags) out << "#, " << flags << "\n";
        if (entry.context) out << "msgctxt \"" << escaped(*entry.context) << "\"\n";
        out << "msgid \"" << escaped(entry.original) << "\"\nmsgstr \"" << escaped(pseudo(entry)) << "\"\n\n";
    }
    return out ? 0 : 1;
}
