// The walk through every screen in the tests' pseudo-language, whose every
// catalogue text has its letters accented: a word left in plain letters on a
// text screen, among a graphics screen's texts, on standard output or in
// what is said did not come through the catalogues. Words that are not
// texts of the program but chemistry (the table's element symbols, the atoms
// of a formula) are made of element symbols, and are let be.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "graphics/font_letters.h"
#include "language/utf8.h"
#include "platform/codepage.h"
#include "tests/golden/language_screens.h"
#include "tests/golden/language_walk.h"
#include "tests/scenario/headless_run.h"
#include "tests/support/code_page_literals.h"
#include "tests/support/utf8.h"

namespace {

using golden::LanguageRun;
using golden::ScreenCase;

// The search types "!", Shift and 1, which the keyboard layer makes a 1 (its
// number row types Czech letters unshifted): the list's first names begin
// with one, and the field shows no word.
const golden::WalkLanguage pseudoLanguage{"qps", 'f', "!", "qq"};

// The symbols of the element data file, the table's old ones (Ku, Ha) in
// brackets after a name included.
std::set<std::string> elementSymbols() {
    std::set<std::string> symbols;
    for (const std::string& line : scenario::readLines(std::filesystem::path(ELEMARIUM_DATA_DIR) / "prvkyus.dat")) {
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
            fields.push_back(line.substr(from, bar - from));
        if (fields.size() < 8) continue;
        symbols.insert(fields[2]);
        const std::size_t open = fields[7].find('(');
        if (open != std::string::npos) symbols.insert(fields[7].substr(open + 1, fields[7].find(')') - open - 1));
    }
    return symbols;
}

bool madeOfSymbols(const std::u32string& word, const std::set<std::string>& symbols) {
    std::vector<bool> reachable(word.size() + 1, false);
    reachable[0] = true;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (!reachable[at]) continue;
        for (std::size_t length = 1; length <= 2 && at + length <= word.size(); ++length) {
            if (symbols.count(std::string(word.begin() + static_cast<std::ptrdiff_t>(at),
                                          word.begin() + static_cast<std::ptrdiff_t>(at + length))) != 0)
                reachable[at + length] = true;
        }
    }
    return reachable.back();
}

bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

std::string utf8Of(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text) out += testing_support::utf8(c);
    return out;
}

// The words of a text in plain letters: two or more, all ASCII, with a vowel
// among them that the pseudo-language accents on every display, not a run of
// element symbols.
std::vector<std::string> plainWords(const std::u32string& text, const std::set<std::string>& symbols) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        if (!isLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isLetter(text[end])) ++end;
        const std::u32string word = text.substr(at, end - at);
        at = end;
        const bool ascii = std::all_of(word.begin(), word.end(), [](char32_t c) { return c < 0x80; });
        const bool accentedVowel = word.find_first_of(U"aeiouAEOU") != std::u32string::npos;
        if (ascii && word.size() >= 2 && accentedVowel && !madeOfSymbols(word, symbols)) words.push_back(utf8Of(word));
    }
    return words;
}

std::u32string decodedUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const language::DecodedCharacter decoded = language::decodeUtf8(text, at);
        at += decoded.length == 0 ? 1 : decoded.length;
        out += decoded.length == 0 ? U'?' : decoded.character;
    }
    return out;
}

void expectNoPlainWords(const std::u32string& text, const std::string& where, const std::set<std::string>& symbols) {
    const std::vector<std::string> words = plainWords(text, symbols);
    EXPECT_TRUE(words.empty()) << where << ": \"" << words.front() << "\" in \"" << utf8Of(text) << "\"";
}

TEST(PseudoLanguage, EveryTextShownOrSaidComesFromTheCatalogues) {
    const std::set<std::string> symbols = elementSymbols();
    std::vector<ScreenCase> cases = golden::languageWalk(pseudoLanguage);
    for (ScreenCase& formulae : golden::formulaWalk(pseudoLanguage)) cases.push_back(std::move(formulae));
    for (const ScreenCase& screenCase : cases) {
        const LanguageRun run = golden::runInLanguage(screenCase, ELEMARIUM_HEADLESS_QPS_PATH);
        const bool plain = golden::onPlainDisplay(screenCase);
        for (std::size_t snapshot = 0; snapshot < run.textScreens.size(); ++snapshot) {
            if (!run.textScreens[snapshot]) continue;
            const std::vector<std::string> rows = golden::screenRows(*run.textScreens[snapshot]);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                std::u32string text;
                for (const char c : rows[row]) {
                    const auto byte = static_cast<std::uint8_t>(c);
                    text += plain ? platform::codePage437[byte] : testing_support::codeLiteral(byte);
                }
                expectNoPlainWords(
                    text,
                    screenCase.name + ", snapshot " + std::to_string(snapshot + 1) + ", row " + std::to_string(row + 1),
                    symbols);
            }
        }
        for (const std::string& line : run.trace) {
            const std::optional<golden::TraceText> drawn = golden::traceText(line);
            if (!drawn) continue;
            std::u32string text;
            for (const char c : drawn->text) text += graphics::fontLetter(static_cast<std::uint8_t>(c));
            expectNoPlainWords(text, screenCase.name + ", a graphics text", symbols);
        }
        expectNoPlainWords(decodedUtf8(run.standardOutput), screenCase.name + ", standard output", symbols);
        for (const std::string& said : run.speech) {
            expectNoPlainWords(decodedUtf8(said.substr(said.find('\t') + 1)), screenCase.name + ", said", symbols);
        }
    }
}

}  // namespace
