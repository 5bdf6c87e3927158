#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/text_console.h"
#include "platform/text_screen_utf8.h"
#include "screen/glyph_adapter_class.h"
#include "screen/glyph_installation.h"
#include "screen/kamenicky.h"
#include "screen/program_glyphs.h"
#include "tests/support/code_page_literals.h"
#include "tests/support/test_host.h"
#include "tests/support/test_names.h"
#include "tests/support/utf8.h"

using platform::Adapter;
using platform::GlyphSet;
using screen::AdapterClass;

namespace {

// The pictorial glyphs the program's frames, buttons, arrows and desktop rely
// on, rows from the top (bit 7 the leftmost pixel): 16-line version, then the
// 14-line version.
struct ExpectedGlyph {
    std::uint8_t code;
    std::array<std::uint8_t, 16> rows16;
    std::array<std::uint8_t, 14> rows14;
};
// clang-format off
const ExpectedGlyph expectedPictures[] = {
    {0xB0, {0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44},
           {0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44,0x11,0x44}},
    {0xDF, {0xFF,0x00,0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00},
           {0xFF,0x00,0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}},
    {0xDC, {0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0xFF,0xFF,0xFF},
           {0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0xFF,0xFF,0xFF}},
    {0xD1, {0xFF,0xC0,0xBF,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0},
           {0xFF,0xC0,0xBF,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0}},
    {0xE2, {0xFF,0x03,0xFF,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07},
           {0xFF,0x03,0xFF,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07}},
    {0xC6, {0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xBF,0xFF,0xFF},
           {0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xBF,0xFF,0xFF}},
    {0xE3, {0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0xFF,0xFF,0xFF},
           {0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0xFF,0xFF,0xFF}},
    {0xE0, {0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0},
           {0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0,0xA0}},
    {0xE1, {0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07},
           {0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07,0x07}},
    {0xC9, {0x00,0x00,0x01,0x01,0x01,0x01,0x01,0x01,0x1F,0x0F,0x07,0x03,0x01,0x00,0x00,0x00},
           {0x00,0x00,0x01,0x01,0x01,0x01,0x01,0x01,0x1F,0x0F,0x07,0x03,0x01,0x00}},
    {0xFA, {0x00,0x00,0x80,0x80,0x80,0x80,0x80,0x80,0xF8,0xF0,0xE0,0xC0,0x80,0x00,0x00,0x00},
           {0x00,0x00,0x80,0x80,0x80,0x80,0x80,0x80,0xF8,0xF0,0xE0,0xC0,0x80,0x00}},
    {0xCA, {0x00,0x00,0x01,0x03,0x07,0x0F,0x1F,0x01,0x01,0x01,0x01,0x01,0x01,0x00,0x00,0x00},
           {0x00,0x00,0x01,0x03,0x07,0x0F,0x1F,0x01,0x01,0x01,0x01,0x01,0x01,0x00}},
    {0xFB, {0x00,0x00,0x80,0xC0,0xE0,0xF0,0xF8,0x80,0x80,0x80,0x80,0x80,0x80,0x00,0x00,0x00},
           {0x00,0x00,0x80,0xC0,0xE0,0xF0,0xF8,0x80,0x80,0x80,0x80,0x80,0x80,0x00}},
    {0xD2, {0xFF,0xC0,0xFF,0xA0,0xA0,0xA0,0xA0,0xAF,0xAF,0xA0,0xA0,0xA0,0xA0,0xBF,0xFF,0xFF},
           {0xFF,0xC0,0xFF,0xA0,0xA0,0xA0,0xAF,0xAF,0xA0,0xA0,0xA0,0xBF,0xFF,0xFF}},
    {0xF8, {0xFF,0x03,0xFF,0x07,0x07,0x07,0x07,0xF7,0xF7,0x07,0x07,0x07,0x07,0xFF,0xFF,0xFF},
           {0xFF,0x03,0xFF,0x07,0x07,0x07,0xF7,0xF7,0x07,0x07,0x07,0xFF,0xFF,0xFF}},
    {0xCC, {0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x1F,0x18,0x17,0x14,0x14},
           {0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x1F,0x18,0x17,0x14,0x14}},
    {0xD0, {0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0xFF,0x00,0xFF,0x00,0x00},
           {0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0xFF,0x00,0xFF,0x00,0x00}},
    {0xBA, {0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0xF8,0x18,0xF8,0x38,0x38},
           {0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0xF8,0x18,0xF8,0x38,0x38}},
    {0xBD, {0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14},
           {0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14,0x14}},
    {0xBB, {0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38},
           {0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38,0x38}},
    {0xCD, {0x14,0x14,0x17,0x1F,0x1F,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00},
           {0x14,0x14,0x17,0x1F,0x1F,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}},
    {0xCF, {0x00,0x00,0xFF,0xFF,0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00},
           {0x00,0x00,0xFF,0xFF,0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}},
    {0xBC, {0x38,0x38,0xF8,0xF8,0xF8,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00},
           {0x38,0x38,0xF8,0xF8,0xF8,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}},
};
// clang-format on

std::vector<std::uint8_t> rowsOf(const GlyphSet& set, std::uint8_t code) {
    const std::span<const std::uint8_t> glyph = set.glyph(code);
    return {glyph.begin(), glyph.end()};
}

template <std::size_t N>
std::vector<std::uint8_t> vectorOf(const std::array<std::uint8_t, N>& rows) {
    return {rows.begin(), rows.end()};
}

bool isPictureCode(int code) {
    return std::any_of(std::begin(expectedPictures), std::end(expectedPictures),
                       [code](const ExpectedGlyph& g) { return g.code == code; });
}

std::string hex(int code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", code);
    return text;
}

// --- The bitmaps -----------------------------------------------------------

TEST(ProgramGlyphSet, PictorialGlyphsAreExactlyAsDrawnAtBothHeights) {
    const GlyphSet& set16 = screen::programGlyphSet(16);
    const GlyphSet& set14 = screen::programGlyphSet(14);
    ASSERT_EQ(set16.height, 16);
    ASSERT_EQ(set14.height, 14);
    ASSERT_EQ(set16.bitmaps.size(), 4096u);
    ASSERT_EQ(set14.bitmaps.size(), 3584u);
    for (const ExpectedGlyph& expected : expectedPictures) {
        SCOPED_TRACE(hex(expected.code));
        EXPECT_EQ(rowsOf(set16, expected.code), vectorOf(expected.rows16));
        EXPECT_EQ(rowsOf(set14, expected.code), vectorOf(expected.rows14));
    }
}

TEST(ProgramGlyphSet, BackgroundPatternIsTheSparseDotGrid) {
    // Even rows light pixels 3 and 7, odd rows pixels 1 and 5.
    for (const int height : {16, 14}) {
        SCOPED_TRACE(height);
        const GlyphSet& set = screen::programGlyphSet(height);
        for (int row = 0; row < height; ++row) {
            const std::uint8_t bits = set.glyph(0xB0)[static_cast<std::size_t>(row)];
            for (int pixel = 0; pixel < 8; ++pixel) {
                const bool lit = (bits & (0x80 >> pixel)) != 0;
                const bool wanted = row % 2 == 0 ? (pixel == 3 || pixel == 7) : (pixel == 1 || pixel == 5);
                EXPECT_EQ(lit, wanted) << "row " << row << " pixel " << pixel;
            }
        }
    }
}

// Pieces laid next to each other on the screen must continue each other's
// lines: the right pixel column of a piece equals the left pixel column of its
// right-hand neighbour, and the last row of a piece the first row of the piece
// below it.
TEST(ProgramGlyphSet, FramesButtonsAndTwoCellGlyphsJoinWithoutGaps) {
    const std::pair<std::uint8_t, std::uint8_t> sideBySide[] = {
        {0xD1, 0xDF}, {0xDF, 0xDF}, {0xDF, 0xE2},  // window frame, top
        {0xC6, 0xDC}, {0xDC, 0xDC}, {0xDC, 0xE3},  // window frame, bottom
        {0xCC, 0xD0}, {0xD0, 0xD0}, {0xD0, 0xBA},  // push button, top
        {0xCD, 0xCF}, {0xCF, 0xCF}, {0xCF, 0xBC},  // push button, bottom
        {0xC9, 0xFA}, {0xCA, 0xFB}, {0xD2, 0xF8},  // arrows and close box
    };
    const std::pair<std::uint8_t, std::uint8_t> aboveBelow[] = {
        {0xD1, 0xE0}, {0xE0, 0xE0}, {0xE0, 0xC6},  // window frame, left
        {0xE2, 0xE1}, {0xE1, 0xE1}, {0xE1, 0xE3},  // window frame, right
        {0xCC, 0xBD}, {0xBD, 0xBD}, {0xBD, 0xCD},  // push button, left
        {0xBA, 0xBB}, {0xBB, 0xBB}, {0xBB, 0xBC},  // push button, right
    };
    for (const int height : {16, 14}) {
        const GlyphSet& set = screen::programGlyphSet(height);
        for (const auto& [left, right] : sideBySide) {
            SCOPED_TRACE(std::to_string(height) + " lines: " + hex(left) + " beside " + hex(right));
            for (int row = 0; row < height; ++row) {
                const std::size_t r = static_cast<std::size_t>(row);
                EXPECT_EQ((set.glyph(left)[r] & 0x01) != 0, (set.glyph(right)[r] & 0x80) != 0) << "row " << row;
            }
        }
        for (const auto& [upper, lower] : aboveBelow) {
            SCOPED_TRACE(std::to_string(height) + " lines: " + hex(upper) + " above " + hex(lower));
            EXPECT_EQ(set.glyph(upper)[static_cast<std::size_t>(height - 1)], set.glyph(lower)[0]);
        }
    }
}

// The Kamenický letters stand at their codes: each is drawn, and differs
// from the letter it is made from, at both heights.
TEST(ProgramGlyphSet, EveryKamenickyLetterIsDrawnAndDiffersFromItsBaseLetter) {
    // The unaccented letter of each code 0x80..0xAB; ß is set against B.
    constexpr std::string_view baseLetters =
        "CuedaDTceELIllAA"  // 80: Č ü é ď ä Ď Ť č ě Ě Ĺ Í ľ ĺ Ä Á
        "EzZooOuUyOUSLYRt"  // 90: É ž Ž ô ö Ó ů Ú ý Ö Ü Š Ľ Ý Ř ť
        "aiounNUBsrrR";     // A0: á í ó ú ň Ň Ů ß š ř ŕ Ŕ
    for (const int height : {16, 14}) {
        const GlyphSet& set = screen::programGlyphSet(height);
        const std::vector<std::uint8_t> blank(static_cast<std::size_t>(height), 0);
        for (std::size_t i = 0; i < baseLetters.size(); ++i) {
            const auto code = static_cast<std::uint8_t>(0x80 + i);
            SCOPED_TRACE(std::to_string(height) + " lines: " + hex(code) + " against " + baseLetters[i]);
            EXPECT_NE(rowsOf(set, code), blank);
            EXPECT_NE(rowsOf(set, code), rowsOf(set, static_cast<std::uint8_t>(baseLetters[i])));
        }
        for (int code = 0xAC; code <= 0xAF; ++code) {  // ¼ § « »
            SCOPED_TRACE(std::to_string(height) + " lines: " + hex(code));
            EXPECT_NE(rowsOf(set, static_cast<std::uint8_t>(code)), blank);
        }
    }
}

// The code page's letters as written out by hand: the program's texts are
// encoded with them, and text dumps decode them, at the same codes.
TEST(KamenickyCodePage, EachLetterStandsAtItsCode) {
    const GlyphSet& set = screen::programGlyphSet(16);
    for (std::size_t i = 0; i < testing_support::kamenickyLetterLiterals.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(0x80 + i);
        const char32_t letter = testing_support::kamenickyLetterLiterals[i];
        EXPECT_EQ(hex(screen::kamenickyByte(letter)), hex(code)) << "the code of " << testing_support::utf8(letter);
        EXPECT_EQ(testing_support::utf8((*set.unicode)[code]), testing_support::utf8(letter))
            << "what code " << hex(code) << " shows";
    }
}

// Codes that hold neither a letter nor one of the program's pictures show the
// adapter's standard glyph and mean in text dumps what code page 437 says.
TEST(ProgramGlyphSet, CodesWithoutLettersOrPicturesShowTheStandardGlyph) {
    for (const int height : {16, 14}) {
        const GlyphSet& set = screen::programGlyphSet(height);
        const GlyphSet& standard = platform::standardGlyphSet(height);
        for (int code = 0; code < 256; ++code) {
            const bool letter = (code >= 0x20 && code <= 0x7E) || (code >= 0x80 && code <= 0xAF);
            if (letter || isPictureCode(code)) continue;
            SCOPED_TRACE(std::to_string(height) + " lines: " + hex(code));
            const auto c = static_cast<std::uint8_t>(code);
            EXPECT_EQ(rowsOf(set, c), rowsOf(standard, c));
            EXPECT_EQ((*set.unicode)[c], platform::codePage437[c]);
        }
    }
}

// --- Display detection ------------------------------------------------------

TEST(GlyphAdapterClass, DisplayCombinationCodesNameTheClassOrKeepTheOneFoundBefore) {
    for (int code = 0; code < 256; ++code) {
        for (const AdapterClass before : {AdapterClass::none, AdapterClass::egaClass, AdapterClass::vgaClass}) {
            SCOPED_TRACE("code " + std::to_string(code) + ", before " + std::to_string(static_cast<int>(before)));
            AdapterClass wanted = before;
            if (code == 2) wanted = AdapterClass::none;                   // CGA
            if (code == 4 || code == 5) wanted = AdapterClass::egaClass;  // EGA
            if (code == 6 || code == 7 || code == 8 || code == 11 || code == 12) wanted = AdapterClass::vgaClass;
            EXPECT_EQ(screen::adapterClassOfCombination(static_cast<std::uint8_t>(code), before), wanted);
        }
    }
}

struct AdapterCase {
    Adapter adapter;
    bool mono;
    int glyphHeight;  // 0: no loadable glyphs
    int standardHeight;
};

void PrintTo(const AdapterCase& c, std::ostream* out) { *out << testing_support::adapterCaseName(c.adapter, c.mono); }

class GlyphSetInstall : public ::testing::TestWithParam<AdapterCase> {
protected:
    GlyphSetInstall() { platform::startMachine({GetParam().adapter, GetParam().mono}, host); }

    // Fills the screen and moves and hides the cursor, so a mode set shows.
    static void dirtyTheScreen() {
        for (int row = 0; row < platform::textRows; ++row)
            for (int column = 0; column < platform::textColumns; ++column)
                platform::writeCell({column, row}, {static_cast<std::uint8_t>('A' + (row + column) % 26), 0x4E});
        platform::setCursorPosition({40, 12});
        platform::setCursorShape(platform::CursorShape::hidden);
    }
    static bool screenIsClear() {
        const auto& cells = platform::textBuffer();
        return std::all_of(cells.begin(), cells.end(),
                           [](platform::Cell c) {
                               return c == platform::Cell{' ', 0x07};
                           }) &&
               platform::cursorPosition() == platform::CellPosition{} &&
               platform::cursorShape() == platform::CursorShape::underline;
    }

    testing_support::TestHost host;
};

TEST_P(GlyphSetInstall, InstallLoadsTheSetOfTheAdaptersHeightAndRestoreTakesItAway) {
    const AdapterCase& c = GetParam();
    const platform::VideoMode mode = platform::videoMode();
    const GlyphSet& standard = platform::glyphsInForce();
    ASSERT_EQ(&standard, &platform::standardGlyphSet(c.standardHeight));
    dirtyTheScreen();

    if (c.glyphHeight == 0) {
        // Nothing changes at all: not the cells, the cursor, the mode or the glyphs.
        const std::uint64_t version = platform::displayVersion();
        const std::vector<platform::Cell> before(platform::textBuffer().begin(), platform::textBuffer().end());
        EXPECT_FALSE(screen::installGlyphSet());
        EXPECT_EQ(platform::displayVersion(), version);
        EXPECT_EQ(std::vector<platform::Cell>(platform::textBuffer().begin(), platform::textBuffer().end()), before);
        EXPECT_EQ(platform::cursorShape(), platform::CursorShape::hidden);
        EXPECT_EQ(&platform::glyphsInForce(), &standard);
        // Nor does a later mode set load anything else.
        platform::setVideoMode(mode);
        EXPECT_EQ(&platform::glyphsInForce(), &standard);
        return;
    }

    ASSERT_TRUE(screen::installGlyphSet());
    EXPECT_EQ(&platform::glyphsInForce(), &screen::programGlyphSet(c.glyphHeight));
    EXPECT_EQ(platform::glyphsInForce().height, c.glyphHeight);
    EXPECT_EQ(platform::videoMode(), mode);
    EXPECT_TRUE(screenIsClear());

    // Every later text-mode set loads the program's set, until restored.
    platform::writeCell({0, 0}, {'x', 0x1F});
    platform::setVideoMode(mode);
    EXPECT_EQ(&platform::glyphsInForce(), &screen::programGlyphSet(c.glyphHeight));

    dirtyTheScreen();
    screen::restoreGlyphSet();
    EXPECT_EQ(&platform::glyphsInForce(), &standard);
    EXPECT_EQ(platform::videoMode(), mode);
    EXPECT_TRUE(screenIsClear());
    platform::setVideoMode(mode);
    EXPECT_EQ(&platform::glyphsInForce(), &standard);

    // The shell installs and restores once a cycle.
    ASSERT_TRUE(screen::installGlyphSet());
    EXPECT_EQ(&platform::glyphsInForce(), &screen::programGlyphSet(c.glyphHeight));
    screen::restoreGlyphSet();
    EXPECT_EQ(&platform::glyphsInForce(), &standard);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, GlyphSetInstall,
    ::testing::Values(AdapterCase{Adapter::vga, false, 16, 16}, AdapterCase{Adapter::vga, true, 16, 16},
                      AdapterCase{Adapter::mcga, false, 16, 16}, AdapterCase{Adapter::mcga, true, 16, 16},
                      AdapterCase{Adapter::ega, false, 14, 14}, AdapterCase{Adapter::ega, true, 14, 14},
                      AdapterCase{Adapter::cga, false, 0, 8}),
    [](const ::testing::TestParamInfo<AdapterCase>& param) {
        return testing_support::adapterCaseName(param.param.adapter, param.param.mono);
    });

// --- Text dumps --------------------------------------------------------------

// Text dumps decode each cell through the set in force: the program's own
// meanings while it is installed, code page 437 once it is restored.
TEST(GlyphSetTextDump, ShowsKamenickyLettersAndFramePiecesWhileInstalled) {
    testing_support::MachineFixture machine;
    constexpr auto czech = screen::toKamenicky("Příliš žluťoučký kůň úpěl ďábelské ódy");
    constexpr std::uint8_t frame[] = {0xD1, 0xDF, 0xE2, 0xE0, 0xE1, 0xC6, 0xDC, 0xE3, 0xB0, 0xC9, 0xCA};
    const auto writeRowZero = [&] {
        int column = 0;
        for (const char byte : czech) {
            if (byte != '\0') platform::writeCell({column++, 0}, {static_cast<std::uint8_t>(byte), 0x07});
        }
        column = 0;
        for (const std::uint8_t byte : frame) platform::writeCell({column++, 1}, {byte, 0x07});
    };
    const auto dumpLine = [](int line) {
        const std::string text = platform::textScreenAsUtf8();
        std::size_t start = 0;
        for (int i = 0; i < line; ++i) start = text.find('\n', start) + 1;
        return text.substr(start, text.find('\n', start) - start);
    };

    ASSERT_TRUE(screen::installGlyphSet());
    writeRowZero();
    EXPECT_EQ(dumpLine(0).substr(0, std::string("Příliš žluťoučký kůň úpěl ďábelské ódy").size()),
              "Příliš žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_EQ(dumpLine(1).substr(0, std::string("╔═╗║▐╚▄▟░↓↑").size()), "╔═╗║▐╚▄▟░↓↑");

    screen::restoreGlyphSet();
    writeRowZero();
    EXPECT_EQ(dumpLine(1).substr(0, std::string("╤▀Γαß╞▄π░╔╩").size()), "╤▀Γαß╞▄π░╔╩");
}

}  // namespace
