// Turns the translators' catalogues (po/*.po) into the C++ tables the program
// carries (language/catalogue.h), or into a file for each language that a
// host fetches when the language is chosen (language/catalogue_file.h: the
// browser's site, named CODE.catalogue after the PO file, whose Language
// header must give the same code), and checks that every letter of a
// translation can be shown where its text appears: the text screens' glyph
// set (the Kamenický code page), the graphics screens' 8x8 font for the
// formula titles (context "title") and the graphics screens' other texts
// (context "graphics"); spoken texts, the command line's help, the page's own
// texts and the desktop entry's are UTF-8 and may hold any letter. A letter without a glyph stops
// the build, naming the entry and the letter.
//
//   make_catalogues OUTPUT.cpp LANGUAGE.po...
//   make_catalogues --files FOLDER LANGUAGE.po...

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "graphics/font_letters.h"
#include "language/catalogue_file.h"
#include "language/utf8.h"
#include "screen/kamenicky.h"
#include "tools/po_file.h"

namespace {

// Where a text of each context appears, and so which letters it may use.
enum class Shown { textScreen, graphicsScreen, anywhere };

Shown shownOn(std::string_view context) {
    if (context == "title" || context == "graphics") return Shown::graphicsScreen;
    if (context == "said" || context == "help" || context == "page" || context == "desktop") return Shown::anywhere;
    return Shown::textScreen;
}

// Contexts kept out of the program: the desktop entry's texts go into the
// desktop files, not into the program.
bool carried(std::string_view context) { return context != "desktop"; }

std::string codePoint(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// What is wrong with a translation's letters; empty when all can be shown.
std::string letterProblem(const tools::PoEntry& entry) {
    const Shown shown = shownOn(entry.context);
    const std::string& text = entry.translation;
    for (std::size_t at = 0; at < text.size();) {
        const language::DecodedCharacter decoded = language::decodeUtf8(text, at);
        if (decoded.length == 0) return "the translation is not UTF-8";
        const std::string letter = text.substr(at, decoded.length);
        at += decoded.length;
        const char32_t c = decoded.character;
        if (c < 0x20 && shown != Shown::anywhere) return "the translation holds a control character " + codePoint(c);
        if (shown == Shown::textScreen && screen::kamenickyByte(c) == 0) {
            return "needs '" + letter + "' (" + codePoint(c) +
                   "), which the text screens' glyph set lacks: add it to the program's letters "
                   "(screen/kamenicky.h) or write the text without it";
        }
        if (shown == Shown::graphicsScreen && graphics::fontByte(c) == 0) {
            return "needs '" + letter + "' (" + codePoint(c) +
                   "), which the graphics screens' font lacks: add it to the font's letters "
                   "(graphics/font_letters.h) or write the title without it";
        }
    }
    return {};
}

std::string cppString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);  // octal: a following digit cannot join it
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A catalogue as the program takes it: its language's code and its entries
// in the lookup's order.
struct Carried {
    std::string language;
    std::vector<tools::PoEntry> entries;
};

std::string identifier(std::string_view code) {
    std::string out = "catalogue_";
    for (const char c : code)
        out += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : '_';
    return out;
}

// Reads a PO file and checks its letters; false, with each problem told,
// where it cannot be carried.
bool readCatalogue(const std::string& path, Carried& catalogue) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    tools::PoResult read = tools::readPoFile(text);
    if (!read.error.empty()) {
        std::fprintf(stderr, "%s:%s\n", path.c_str(), read.error.c_str());
        return false;
    }
    bool fine = true;
    catalogue.language = read.file.language;
    for (tools::PoEntry& entry : read.file.entries) {
        if (const std::string problem = letterProblem(entry); !problem.empty()) {
            std::fprintf(stderr, "%s:%d: \"%s\": %s\n", path.c_str(), entry.line, entry.original.c_str(),
                         problem.c_str());
            fine = false;
        } else if (carried(entry.context)) {
            catalogue.entries.push_back(std::move(entry));
        }
    }
    std::sort(catalogue.entries.begin(), catalogue.entries.end(), [](const tools::PoEntry& a, const tools::PoEntry& b) {
        return std::tie(a.context, a.original) < std::tie(b.context, b.original);
    });
    return fine;
}

bool writeTables(const char* path, const std::vector<Carried>& catalogues) {
    std::ostringstream tables;
    std::ostringstream list;
    for (const Carried& catalogue : catalogues) {
        const std::string name = identifier(catalogue.language);
        tables << "constexpr CatalogueEntry " << name << "[] = {\n";
        for (const tools::PoEntry& entry : catalogue.entries) {
            tables << "    {" << cppString(entry.context) << ", " << cppString(entry.original) << ", "
                   << cppString(entry.translation) << "},\n";
        }
        if (catalogue.entries.empty()) tables << "    {},\n";
        tables << "};\n\n";
        list << "    {" << cppString(catalogue.language) << ", std::span(" << name << ").first("
             << catalogue.entries.size() << ")},\n";
    }
    std::ofstream out(path, std::ios::binary);
    out << "// Made by tools/make_catalogues from po/*.po. Do not edit.\n"
           "#include <span>\n\n#include \"language/catalogue.h\"\n\nnamespace language {\n\nnamespace {\n\n"
        << tables.str();
    if (!catalogues.empty()) {
        out << "constexpr Catalogue catalogues[] = {\n"
            << list.str() << "};\n\n}  // namespace\n\n"
            << "std::span<const Catalogue> shippedCatalogues() { return catalogues; }\n";
    } else {
        out << "}  // namespace\n\nstd::span<const Catalogue> shippedCatalogues() { return {}; }\n";
    }
    out << "\n}  // namespace language\n";
    return static_cast<bool>(out);
}

// The catalogue's file (language/catalogue_file.h).
bool writeFile(const std::string& path, const Carried& catalogue) {
    std::ofstream out(path, std::ios::binary);
    const auto field = [&](std::string_view text) { out << text << '\0'; };
    field(language::catalogueFileMark);
    field(catalogue.language);
    for (const tools::PoEntry& entry : catalogue.entries) {
        field(entry.context);
        field(entry.original);
        field(entry.translation);
    }
    return static_cast<bool>(out);
}

// "po/cs.po" -> "cs".
std::string stem(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

}  // namespace

int main(int argc, char** argv) {
    const bool files = argc >= 2 && std::string_view(argv[1]) == "--files";
    const int first = files ? 3 : 2;
    if (argc < first) {
        std::fprintf(stderr, "usage: make_catalogues OUTPUT.cpp LANGUAGE.po... | --files FOLDER LANGUAGE.po...\n");
        return 2;
    }
    std::vector<Carried> catalogues;
    bool fine = true;
    for (int i = first; i < argc; ++i) {
        Carried catalogue;
        if (!readCatalogue(argv[i], catalogue)) {
            fine = false;
        } else if (files && catalogue.language != stem(argv[i])) {
            std::fprintf(stderr, "%s: its Language header names \"%s\", not the file's language\n", argv[i],
                         catalogue.language.c_str());
            fine = false;
        }
        catalogues.push_back(std::move(catalogue));
    }
    if (!fine) return 1;
    if (!files) return writeTables(argv[1], catalogues) ? 0 : 1;
    for (const Carried& catalogue : catalogues) {
        if (!writeFile(std::string(argv[2]) + "/" + catalogue.language + ".catalogue", catalogue)) return 1;
    }
    return 0;
}
