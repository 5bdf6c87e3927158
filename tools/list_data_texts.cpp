// Writes the texts of the program that come from its data rather than from
// its code, as a gettext template for the catalogues (scripts/update-po.sh):
// the titles of the formula drawings (context "title"), the substance names
// of the list (context "substance", from the bundled substance index), the
// element names (context "element", from the bundled element data's English
// field) and the fixed phrases the program says (context "said", from the
// table of screen/spoken_phrase_texts.h). Each entry says where the text
// appears and how much room it has, or what a spoken phrase's places hold.
//
//   list_data_texts prvkyus.dat vzorceus.ndx > data.pot

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "formula/catalogue.h"
#include "graphics/font_letters.h"
#include "organic/substance_index.h"
#include "platform/text_screen_utf8.h"
#include "screen/kamenicky.h"
#include "screen/spoken_phrase_texts.h"

namespace {

std::string readWhole(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

// A text of the data files (the Kamenický code page) as UTF-8.
std::string fromKamenicky(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t letter = byte - std::size_t{screen::firstKamenickyLetter};
        platform::appendUtf8(
            out, letter < screen::kamenickyLetters.size() ? screen::kamenickyLetters[letter] : char32_t{byte});
    }
    return out;
}

// A text of the graphics font (a formula title) as UTF-8.
std::string fromGraphicsFont(std::string_view text) {
    std::string out;
    for (const char c : text) platform::appendUtf8(out, graphics::fontLetter(static_cast<std::uint8_t>(c)));
    return out;
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void entry(std::string_view comment, std::string_view context, std::string_view text) {
    std::printf("#. %s\nmsgctxt %s\nmsgid %s\nmsgstr \"\"\n\n", std::string(comment).c_str(), quoted(context).c_str(),
                quoted(text).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: list_data_texts prvkyus.dat vzorceus.ndx > data.pot\n");
        return 2;
    }
    std::printf("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");

    const std::string elements = readWhole(argv[1]);
    std::size_t start = 0;
    while (start < elements.size()) {
        std::size_t end = elements.find('\n', start);
        if (end == std::string::npos) end = elements.size();
        const std::string_view line = std::string_view(elements).substr(start, end - start);
        start = end + 1;
        std::vector<std::string_view> fields;
        for (std::size_t from = 0;;) {
            const std::size_t bar = line.find('|', from);
            fields.push_back(line.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
            if (bar == std::string_view::npos) break;
            from = bar + 1;
        }
        if (fields.size() < 8) continue;
        entry(
            "An element's name: in the element box (at most 20 characters) and said as the cursor reaches its "
            "cell.",
            "element", fromKamenicky(trimmed(fields[7])));
    }

    const std::string index = readWhole(argv[2]);
    for (std::size_t at = 0; at + organic::recordBytes <= index.size(); at += organic::recordBytes) {
        entry(
            "A substance's name in the list of organic substances: at most 50 characters; the search finds it "
            "by its beginning.",
            "substance", fromKamenicky(trimmed(std::string_view(index).substr(at, organic::nameWidth))));
    }

    for (const screen::PhraseText& phrase : screen::phraseTexts) {
        std::string comment = std::string("Said to a listener (a screen reader's voice). ") + phrase.note;
        if (std::string_view(phrase.text).find('{') != std::string_view::npos)
            comment += " Keep each numbered place {n}, in the order the language needs.";
        entry(comment, "said", phrase.text);
    }

    std::set<std::string> titles;
    for (const auto drawings :
         {formula::openChainDrawings(), formula::ringSystemDrawings(), formula::naturalProductDrawings()}) {
        for (const formula::FormulaDrawing& drawing : drawings) {
            if (!titles.insert(drawing.title).second) continue;
            const int room = (640 - drawing.titleAt.x) / 16;
            entry("A formula's title on the graphics screen, in capitals: at most " + std::to_string(room) +
                      " characters (16 pixels each, from x " + std::to_string(drawing.titleAt.x) + ").",
                  "title", fromGraphicsFont(drawing.title));
        }
    }
    return 0;
}
