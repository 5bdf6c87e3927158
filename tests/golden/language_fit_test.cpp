// Every screen in every language the program ships (po/*.po), and in the
// tests' pseudo-language, set beside the same screen in English: each text
// must fit where the English one stands. A text screen keeps every cell of
// its frames, shadows and background (a text that runs over a box's edge
// changes one) and its status line's colours; every catalogue text that the
// English screen shows appears whole in the translated one (a text cut to
// its field, or overwritten by another, does not). A graphics screen's texts
// stay on the screen and overlap no other text where the English ones did
// not, and every catalogue text among them appears whole; so do the
// messages on standard output. The names of the data files fit the fields
// the program shows them in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "graphics/font_letters.h"
#include "language/letters.h"
#include "language/utf8.h"
#include "tests/golden/language_screens.h"
#include "tests/golden/language_walk.h"
#include "tests/support/code_page_literals.h"
#include "tests/support/test_names.h"
#include "tests/support/utf8.h"
#include "tools/po_file.h"

namespace {

using golden::CatalogueText;
using golden::LanguageRun;
using golden::ScreenCase;
using golden::Shown;

constexpr int columns = 80;
constexpr int statusRow = 24;  // 0-based
constexpr int screenRight = 639;

struct FitLanguage {
    std::string code;
    std::string program;
    std::vector<CatalogueText> catalogue;
    golden::WalkLanguage walk;
};

void PrintTo(const FitLanguage& language, std::ostream* out) { *out << language.code; }

std::string translationOf(const std::vector<CatalogueText>& catalogue, const std::string& context,
                          const std::string& english) {
    for (const CatalogueText& text : catalogue) {
        if (text.context == context && text.english == english) return text.translation;
    }
    return english;
}

// The walk's keys from the language's own texts: the hotkey of the list in
// the main menu, and caffeine's name begun for the search, typed without its
// accents (the search folds them).
FitLanguage fitLanguage(const std::filesystem::path& poFile, std::string program) {
    const std::string text = scenario::readFile(poFile);
    FitLanguage language{tools::readPoFile(text).file.language, std::move(program), golden::readCatalogue(poFile), {}};
    const std::string formulae = translationOf(language.catalogue, "", "&Formulae of organic substances");
    const std::size_t hotkey = formulae.find('&');
    const char key = hotkey != std::string::npos && hotkey + 1 < formulae.size() ? formulae[hotkey + 1] : 'f';
    const std::string caffeine = translationOf(language.catalogue, "substance", "caffeine");
    std::string found;
    for (std::size_t at = 0; at < caffeine.size() && found.size() < 3;) {
        const language::DecodedCharacter decoded = language::decodeUtf8(caffeine, at);
        at += decoded.length == 0 ? 1 : decoded.length;
        found += static_cast<char>(language::withoutAccent(decoded.character).value_or(decoded.character));
    }
    language.walk = {language.code, static_cast<char>(std::tolower(static_cast<unsigned char>(key))), found, "qq"};
    return language;
}

std::vector<FitLanguage> fitLanguages() {
    std::vector<std::filesystem::path> poFiles;
    for (const auto& entry : std::filesystem::directory_iterator(ELEMARIUM_PO_DIR)) {
        if (entry.path().extension() == ".po") poFiles.push_back(entry.path());
    }
    std::sort(poFiles.begin(), poFiles.end());
    std::vector<FitLanguage> languages;
    for (const auto& poFile : poFiles) languages.push_back(fitLanguage(poFile, ELEMARIUM_HEADLESS_PATH));
    languages.push_back(fitLanguage(ELEMARIUM_PSEUDO_PO, ELEMARIUM_HEADLESS_QPS_PATH));
    return languages;
}

const golden::WalkLanguage englishWalk{"en", 'f', "caf", "qq"};

std::vector<ScreenCase> walkIn(const golden::WalkLanguage& walk) {
    std::vector<ScreenCase> cases = golden::languageWalk(walk);
    for (ScreenCase& formulae : golden::formulaWalk(walk)) cases.push_back(std::move(formulae));
    return cases;
}

// The English runs, made once.
const LanguageRun& englishRun(std::size_t walkCase) {
    static std::map<std::size_t, LanguageRun> runs;
    const auto known = runs.find(walkCase);
    if (known != runs.end()) return known->second;
    return runs[walkCase] = golden::runInLanguage(walkIn(englishWalk)[walkCase], ELEMARIUM_HEADLESS_PATH);
}

std::string readable(std::string_view bytes, Shown shown) {
    if (shown == Shown::utf8) return std::string(bytes);
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        out +=
            testing_support::utf8(shown == Shown::graphicsScreen && byte >= 0x80 ? graphics::fontLetter(byte)
                                                                                 : testing_support::codeLiteral(byte));
    }
    return out;
}

// Where a piece of a text stands among the texts of a screen.
struct Occurrence {
    std::size_t text;  // which of the texts (a row, a graphics text)
    std::size_t begin;
    std::size_t end;
    std::size_t entry;  // the catalogue entry whose piece it is
};

std::vector<Occurrence> occurrencesOf(const std::string& piece, std::size_t entry,
                                      const std::vector<std::string>& texts) {
    std::vector<Occurrence> found;
    for (std::size_t text = 0; text < texts.size(); ++text) {
        for (std::size_t at = texts[text].find(piece); at != std::string::npos; at = texts[text].find(piece, at + 1))
            found.push_back({text, at, at + piece.size(), entry});
    }
    return found;
}

// Each catalogue text of these contexts that the English texts show shows
// whole in the translated ones. The English shows it where every piece of
// it stands (its blanks in front included) other than within a longer text
// of the catalogue: "of organic substances" within the main menu's
// "Formulae of organic substances" is that entry, not the information box's
// line.
void expectWholeTexts(const std::vector<CatalogueText>& catalogue, const std::vector<std::string>& contexts,
                      const std::vector<std::string>& english, const std::vector<std::string>& translated,
                      Shown translatedShown, const std::string& where) {
    // English keeps the program's own letters on both displays.
    const Shown englishShown = translatedShown == Shown::plainScreen ? Shown::glyphScreen : translatedShown;
    std::vector<std::vector<std::vector<Occurrence>>> pieceOccurrences(catalogue.size());
    std::vector<Occurrence> all;
    for (std::size_t entry = 0; entry < catalogue.size(); ++entry) {
        const CatalogueText& text = catalogue[entry];
        if (std::find(contexts.begin(), contexts.end(), text.context) == contexts.end()) continue;
        for (const std::string& piece : golden::shownPieces(text.english, englishShown, golden::LeadingBlanks::kept)) {
            pieceOccurrences[entry].push_back(occurrencesOf(piece, entry, english));
            all.insert(all.end(), pieceOccurrences[entry].back().begin(), pieceOccurrences[entry].back().end());
        }
    }
    const auto standsAlone = [&](const Occurrence& piece) {
        return std::none_of(all.begin(), all.end(), [&](const Occurrence& other) {
            return other.entry != piece.entry && other.text == piece.text && other.begin <= piece.begin &&
                   piece.end <= other.end && other.end - other.begin > piece.end - piece.begin;
        });
    };
    for (std::size_t entry = 0; entry < catalogue.size(); ++entry) {
        const auto& pieces = pieceOccurrences[entry];
        const bool shown = !pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [&](const auto& found) {
            return std::any_of(found.begin(), found.end(), standsAlone);
        });
        if (!shown) continue;
        const CatalogueText& text = catalogue[entry];
        for (const std::string& piece : golden::shownPieces(text.translation, translatedShown)) {
            EXPECT_FALSE(occurrencesOf(piece, entry, translated).empty())
                << where << ": \"" << text.english << "\" shows in English, but \"" << readable(piece, translatedShown)
                << "\" of its translation \"" << text.translation << "\" is not whole here";
        }
    }
}

// A cell of the English screen that no text may take: a frame's corner or
// side, a shadow, the background pattern, a button's outline (the codes of
// the frames and glyphs, from 0xB0 on), but not a frame's top or bottom edge,
// where a box's title stands.
bool keptCell(std::uint8_t character) {
    constexpr std::uint8_t edges[] = {0xC4, 0xCD, 0xDC, 0xDF};
    return character >= 0xB0 && std::find(std::begin(edges), std::end(edges), character) == std::end(edges);
}

void expectFramesKept(const std::string& english, const std::string& translated, const std::string& where) {
    int reported = 0;
    for (int cell = 0; cell < columns * (statusRow + 1) && reported < 3; ++cell) {
        const std::size_t at = static_cast<std::size_t>(cell) * 2;
        const bool status = cell / columns == statusRow;
        const auto character = static_cast<std::uint8_t>(english[at]);
        const bool kept = !status && keptCell(character);
        const bool same =
            !(kept || status) || (english[at + 1] == translated[at + 1] && (status || english[at] == translated[at]));
        if (same) continue;
        ++reported;
        ADD_FAILURE() << where << ", row " << cell / columns + 1 << ", column " << cell % columns + 1
                      << (status ? ": the status line's colour" : ": a cell of a frame or the background")
                      << " is taken: " << readable(std::string(1, english[at]), Shown::glyphScreen) << " became "
                      << readable(std::string(1, translated[at]), Shown::glyphScreen);
    }
}

// A graphics screen's texts, from one start of graphics to the next.
using GraphicsScreen = std::vector<golden::TraceText>;

std::vector<GraphicsScreen> graphicsScreens(const std::vector<std::string>& trace) {
    std::vector<GraphicsScreen> screens;
    for (const std::string& line : trace) {
        if (line == "init" || screens.empty()) screens.emplace_back();
        if (const std::optional<golden::TraceText> text = golden::traceText(line)) screens.back().push_back(*text);
    }
    return screens;
}

// What a screen draws besides the catalogue's texts (the table's cells, a
// formula's atoms, the legend's values with a decimal point), in order: the
// same in every language for the same screen.
std::string drawingOf(const GraphicsScreen& screen, const std::set<std::string>& catalogueTexts) {
    std::string drawing;
    for (const golden::TraceText& text : screen) {
        if (catalogueTexts.count(text.text) != 0) continue;
        std::string shown = text.text;
        for (std::size_t at = 1; at + 1 < shown.size(); ++at) {
            if (shown[at] == ',' && std::isdigit(static_cast<unsigned char>(shown[at - 1])) != 0 &&
                std::isdigit(static_cast<unsigned char>(shown[at + 1])) != 0)
                shown[at] = '.';
        }
        drawing += std::to_string(text.x) + " " + std::to_string(text.y) + " " + shown + "\n";
    }
    return drawing;
}

bool overlap(const golden::TraceText& a, const golden::TraceText& b) {
    const int aBottom = a.y + 8 * a.magnification;
    const int bBottom = b.y + 8 * b.magnification;
    const bool letters = a.left() <= a.right() && b.left() <= b.right();
    return letters && a.left() <= b.right() && b.left() <= a.right() && a.y < bBottom && b.y < aBottom;
}

// Each translated graphics screen beside the English screen of the same
// drawing: its texts stay on the screen and overlap no other text where the
// English ones did not; the catalogue's texts among them show whole.
void expectGraphicsTextsFit(const std::vector<CatalogueText>& catalogue, const LanguageRun& english,
                            const LanguageRun& translated, const std::string& where) {
    std::set<std::string> englishTexts;
    std::set<std::string> translatedTexts;
    for (const CatalogueText& text : catalogue) {
        if (text.context != "graphics" && text.context != "title") continue;
        englishTexts.insert(golden::inShownBytes(text.english, Shown::graphicsScreen));
        translatedTexts.insert(golden::inShownBytes(text.translation, Shown::graphicsScreen));
    }
    std::map<std::string, GraphicsScreen> englishScreens;
    std::vector<std::string> englishStrings;
    for (const GraphicsScreen& screen : graphicsScreens(english.trace)) {
        englishScreens.emplace(drawingOf(screen, englishTexts), screen);
        for (const golden::TraceText& text : screen) englishStrings.push_back(text.text);
    }
    std::vector<std::string> translatedStrings;
    int reported = 0;
    for (const GraphicsScreen& screen : graphicsScreens(translated.trace)) {
        for (const golden::TraceText& text : screen) translatedStrings.push_back(text.text);
        const auto same = englishScreens.find(drawingOf(screen, translatedTexts));
        if (same == englishScreens.end() || same->second.size() != screen.size()) {
            ADD_FAILURE() << where << ": a graphics screen draws what no English screen draws";
            continue;
        }
        const GraphicsScreen& original = same->second;
        for (std::size_t i = 0; i < screen.size() && reported < 3; ++i) {
            const golden::TraceText& text = screen[i];
            if (text.left() < std::min(0, original[i].left()) ||
                text.right() > std::max(screenRight, original[i].right())) {
                ++reported;
                ADD_FAILURE() << where << ": \"" << readable(text.text, Shown::graphicsScreen)
                              << "\" runs off the screen (pixels " << text.left() << " to " << text.right() << ")";
            }
            for (std::size_t j = i + 1; j < screen.size() && reported < 3; ++j) {
                if (!overlap(text, screen[j]) || overlap(original[i], original[j])) continue;
                ++reported;
                ADD_FAILURE() << where << ": \"" << readable(text.text, Shown::graphicsScreen) << "\" and \""
                              << readable(screen[j].text, Shown::graphicsScreen) << "\" overlap";
            }
        }
    }
    expectWholeTexts(catalogue, {"graphics", "title"}, englishStrings, translatedStrings, Shown::graphicsScreen,
                     where + ", graphics");
}

class LanguageFit : public ::testing::TestWithParam<FitLanguage> {};

TEST_P(LanguageFit, EveryScreenKeepsItsFramesAndShowsItsTextsWhole) {
    const FitLanguage& language = GetParam();
    const std::vector<ScreenCase> cases = walkIn(language.walk);
    for (std::size_t walkCase = 0; walkCase < cases.size(); ++walkCase) {
        const ScreenCase& screenCase = cases[walkCase];
        SCOPED_TRACE(screenCase.name);
        const LanguageRun& english = englishRun(walkCase);
        const LanguageRun translated = golden::runInLanguage(screenCase, language.program);
        ASSERT_EQ(translated.status, english.status);
        ASSERT_EQ(translated.textScreens.size(), english.textScreens.size());
        const Shown shown = golden::onPlainDisplay(screenCase) ? Shown::plainScreen : Shown::glyphScreen;
        for (std::size_t snapshot = 0; snapshot < english.textScreens.size(); ++snapshot) {
            const std::string where = screenCase.name + ", snapshot " + std::to_string(snapshot + 1);
            ASSERT_EQ(translated.textScreens[snapshot].has_value(), english.textScreens[snapshot].has_value()) << where;
            if (!english.textScreens[snapshot]) continue;
            expectFramesKept(*english.textScreens[snapshot], *translated.textScreens[snapshot], where);
            expectWholeTexts(language.catalogue, {"", "element"}, golden::screenRows(*english.textScreens[snapshot]),
                             golden::screenRows(*translated.textScreens[snapshot]), shown, where);
        }
        expectGraphicsTextsFit(language.catalogue, english, translated, screenCase.name);
        expectWholeTexts(language.catalogue, {""}, {english.standardOutput}, {translated.standardOutput}, Shown::utf8,
                         screenCase.name + ", standard output");
    }
}

// The data files' names are shown in fields of their own width: a
// substance's in the list's row, an element's in the element box.
TEST_P(LanguageFit, TheNamesOfTheDataFitTheirFields) {
    struct Field {
        const char* context;
        std::size_t cells;
    };
    for (const Field field : {Field{"substance", 50}, Field{"element", 20}}) {
        for (const CatalogueText& text : GetParam().catalogue) {
            if (text.context != field.context) continue;
            const std::vector<std::string> pieces = golden::shownPieces(text.translation, Shown::glyphScreen);
            EXPECT_LE(pieces.empty() ? 0 : pieces.front().size(), field.cells)
                << field.context << " \"" << text.english << "\": \"" << text.translation << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFit, ::testing::ValuesIn(fitLanguages()),
                         [](const ::testing::TestParamInfo<FitLanguage>& param) {
                             return testing_support::caseName(param.param.code);
                         });

}  // namespace
