/*
 * Exercises the critical error box and its handler on a text screen filled beforehand with 0xB0
 * cells in attribute 0x07 and an underline cursor. `type` queues one host input per key, and the
 * first input can run a `look` check while the box is on screen, before its key is delivered.
 * `show` wraps each call to `criticalErrorBox`: it copies the text buffer first, then checks that
 * the screen is the same afterwards, that no window is left open, that the cursor is hidden and
 * that every queued key was used. The tests cover glyph and plain modes, colour and monochrome
 * displays, the fault text for each code, the alarm, the value each button returns, and Esc
 * keeping the previous value. The handler subclass then makes file operations fail through
 * injected device faults.
 */
#include "screen/critical_error_box.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/text_console.h"
#include "platform/text_file.h"
#include "screen/display_flags.h"
#include "screen/kamenicky.h"
#include "screen/menu.h"
#include "screen/text_window.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/screen_cells.h"
#include "tests/support/test_host.h"

using namespace screen;
using platform::Cell;

namespace {

using testing_support::at;
using testing_support::charactersAt;

namespace scanCode = platform::scanCode;

// A key press as the box receives it: arrow, Home and End keys print 0, Enter prints 13 and Esc
// prints 27.
struct Key {
    std::uint8_t scan = 0;
    std::uint8_t printed = 0;
};
const Key left{scanCode::left}, right{scanCode::right}, up{scanCode::up}, down{scanCode::down}, home{scanCode::home},
    end{scanCode::end}, enter{scanCode::enter, 13}, escape{scanCode::escape, 27};
// Every letter shares the scan code of A, so the hotkey cases can only tell letters apart by the
// printed byte.
Key letter(char c) { return {scanCode::a, static_cast<std::uint8_t>(c)}; }

// Builds the string from the array's data as a C string, so it ends at the first zero byte and
// relies on the array holding one.
template <std::size_t N>
std::string kamenicky(const std::array<char, N>& bytes) {
    return bytes.data();
}

class CriticalErrorBoxTest : public ::testing::Test {
protected:
    // Starts each test from a known state, because the box keeps its last result between errors
    // and the glyph and colour flags are global. The non-blank fill lets `show` detect any cell
    // the box fails to restore.
    CriticalErrorBoxTest() {
        resetWindows();
        resetMenus();
        resetCriticalErrorBox();
        setGlyphMode(true);
        setColourDisplay(true);
        for (int row = 0; row < platform::textRows; ++row) {
            for (int column = 0; column < platform::textColumns; ++column) {
                platform::writeCell({column, row}, {0xB0, 0x07});
            }
        }
        platform::setCursorShape(platform::CursorShape::underline);
    }
    // Resets the same global state again so a later test never inherits plain mode, a monochrome
    // display or an earlier result.
    ~CriticalErrorBoxTest() override {
        resetWindows();
        resetMenus();
        resetCriticalErrorBox();
        setGlyphMode(true);
        setColourDisplay(true);
    }
    // Each key is delivered when the buttons wait for one; `look` runs while
    // the box is shown, before the first key.
    void type(const std::vector<Key>& keys, std::function<void()> look = {}) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Only the first input gets `look`; the later ones capture nullptr and just deliver
            // their key.
            machine.host.inputs.push_back([key = keys[i], look = i == 0 ? look : nullptr] {
                if (look) look();
                platform::deliverKey({key.scan, key.printed, false});
            });
        }
    }
    // Shows the box for one fault with the keys, and checks that it puts the
    // screen back as it found it.
    std::uint8_t show(std::uint8_t code, bool notDisk, std::uint8_t drive, const std::vector<Key>& keys,
                      std::function<void()> look = {}) {
        type(keys, std::move(look));
        // The text buffer as it was before the box, compared with its state after the box closes.
        const std::vector<Cell> before(platform::textBuffer().begin(), platform::textBuffer().end());
        // 0xFF stays the result only if the box never returns normally.
        std::uint8_t result = 0xFF;
        try {
            result = criticalErrorBox(code, notDisk, drive);
        } catch (const testing_support::ProgramEnded&) {
            ADD_FAILURE() << "the box was still waiting for a key";
        }
        const std::vector<Cell> after(platform::textBuffer().begin(), platform::textBuffer().end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(openWindowCount(), 0);
        EXPECT_EQ(platform::cursorShape(), platform::CursorShape::hidden);
        // Left-over inputs mean the box closed before it read every key. They are cleared anyway
        // so the next `show` starts with an empty queue.
        EXPECT_TRUE(machine.host.inputs.empty());
        machine.host.inputs.clear();
        return result;
    }
    static void expectAttribute(int column, int row, int length, std::uint8_t attribute) {
        for (int i = 0; i < length; ++i) EXPECT_EQ(at(column + i, row).attribute, attribute) << "column " << column + i;
    }
    testing_support::MachineFixture machine;
};

// The button outlines of the dialog look, screen rows 12 to 14 from column 25.
const std::string buttonTops =
    "\xCC\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xBA \xCC\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xBA "
    "\xCC\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xD0\xBA";
const std::string buttonSides = "\xBD        \xBB \xBD        \xBB \xBD         \xBB";
const std::string buttonBottoms =
    "\xCD\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xBC \xCD\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xBC "
    "\xCD\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xCF\xBC";

TEST_F(CriticalErrorBoxTest, GlyphModeShowsTheDialogWithTitleBarCloseBoxAndButtons) {
    // Code 2 on drive 1 is the not-ready fault on drive B. Enter closes the box with the first
    // button.
    show(2, false, 1, {enter}, [] {
        // The title bar from column 21 to the top-right corner, the close box left of it.
        EXPECT_EQ(at(19, 7), (Cell{0xD2, 0x0F}));
        EXPECT_EQ(at(20, 7), (Cell{0xF8, 0x0F}));
        EXPECT_EQ(charactersAt(21, 7, 41), std::string(17, ' ') + "Chyba !" + std::string(17, ' '));
        expectAttribute(21, 7, 41, 0x70);
        // The raised-panel frame of the program's glyphs, the shadow.
        EXPECT_EQ(at(19, 15), (Cell{0xC6, 0x4E}));
        EXPECT_EQ(at(61, 15), (Cell{0xE3, 0x4E}));
        EXPECT_EQ(at(61, 8), (Cell{0xE1, 0x4E}));
        // The shadow keeps the fill's 0xB0 character and changes only its attribute to 0x08, one
        // column right of the frame and one row below it.
        EXPECT_EQ(at(62, 8), (Cell{0xB0, 0x08}));
        EXPECT_EQ(at(21, 16), (Cell{0xB0, 0x08}));
        // Drive B not ready: the letter directly before the colon, the fault two rows lower.
        EXPECT_EQ(charactersAt(32, 9, 17), "Chyba na disku B:");
        expectAttribute(32, 9, 17, 0x4E);
        EXPECT_EQ(charactersAt(28, 11, 22), kamenicky(toKamenicky("   Disk není připraven")));
        expectAttribute(28, 11, 22, 0x4E);
        // The blank cell just before the fault text has attribute 0x40, not the text's 0x4E.
        EXPECT_EQ(at(27, 11), (Cell{' ', 0x40}));
        // Buttons: outlines, then the labels inside them, the first one selected.
        EXPECT_EQ(charactersAt(25, 12, 33), buttonTops);
        EXPECT_EQ(charactersAt(25, 14, 33), buttonBottoms);
        EXPECT_EQ(at(25, 13), (Cell{0xBD, 0x4E}));
        EXPECT_EQ(at(57, 13), (Cell{0xBB, 0x4E}));
        expectAttribute(25, 12, 33, 0x4E);
        EXPECT_EQ(charactersAt(25, 13, 33),
                  "\xBDOpakovat\xBB \xBD " + kamenicky(toKamenicky("Zrušit")) + " \xBB \xBDIgnorovat\xBB");
        // The selected first button's label is drawn in 0x0F. In the other two labels the hotkey
        // letter is 0x4F and the remaining letters are 0x4E.
        expectAttribute(26, 13, 8, 0x0F);
        EXPECT_EQ(at(38, 13).attribute, 0x4F);  // the hotkey letter Z
        expectAttribute(39, 13, 5, 0x4E);
        EXPECT_EQ(at(48, 13).attribute, 0x4F);  // I
        expectAttribute(49, 13, 8, 0x4E);
    });
}

TEST_F(CriticalErrorBoxTest, PlainModeShowsAFramedBoxWithPlainTexts) {
    setGlyphMode(false);
    show(2, false, 1, {enter}, [] {
        // Plain mode draws no close box; the corner is a single-line frame piece.
        EXPECT_EQ(at(19, 7), (Cell{0xDA, 0x4E}));  // no close box: the single-line frame
        EXPECT_EQ(at(61, 15), (Cell{0xD9, 0x4E}));
        EXPECT_EQ(charactersAt(36, 7, 11), "  Chyba !  ");
        expectAttribute(36, 7, 11, 0x4E);
        EXPECT_EQ(at(35, 7), (Cell{0xC4, 0x4E}));
        EXPECT_EQ(charactersAt(32, 9, 17), "Chyba na disku B:");
        // In plain mode the same text is written without its accented letters.
        EXPECT_EQ(charactersAt(28, 11, 22), "   Disk neni pripraven");
        // No outlines: only the labels on the button row.
        EXPECT_EQ(charactersAt(20, 12, 41), std::string(41, ' '));
        expectAttribute(20, 12, 41, 0x40);
        EXPECT_EQ(charactersAt(25, 13, 33), " Opakovat    Zrusit    Ignorovat ");
        EXPECT_EQ(at(25, 13).attribute, 0x40);
    });
}

TEST_F(CriticalErrorBoxTest, OnAMonochromeDisplayTheDialogUsesItsOwnAttributes) {
    setColourDisplay(false);
    // Drive 0 shows up as A. The frame and buttons switch to attribute 0x10 on monochrome, while
    // the message lines keep 0x4E.
    show(2, false, 0, {enter}, [] {
        expectAttribute(21, 7, 41, 0x0F);
        EXPECT_EQ(at(19, 7), (Cell{0xD2, 0x10}));
        EXPECT_EQ(at(20, 7), (Cell{0xF8, 0x10}));
        expectAttribute(25, 12, 33, 0x10);
        EXPECT_EQ(at(25, 13).attribute, 0x10);
        EXPECT_EQ(at(57, 13).attribute, 0x10);
        expectAttribute(25, 14, 33, 0x10);
        EXPECT_EQ(charactersAt(32, 9, 17), "Chyba na disku A:");
        expectAttribute(32, 9, 17, 0x4E);
    });
}

TEST_F(CriticalErrorBoxTest, APrinterErrorNamesThePrinterAndShowsNoFault) {
    for (const bool glyphs : {true, false}) {
        SCOPED_TRACE(glyphs ? "glyph mode" : "plain mode");
        setGlyphMode(glyphs);
        const std::string device = glyphs ? kamenicky(toKamenicky("Chyba na tiskárně")) : "Chyba na tiskarne.";
        // With notDisk set, code 9 names the printer on row 10. Rows 9 and 11, which hold the disk
        // line and the fault line for disk errors, stay blank.
        show(9, true, 0, {enter}, [&] {
            EXPECT_EQ(charactersAt(32, 10, static_cast<int>(device.size())), device);
            expectAttribute(32, 10, static_cast<int>(device.size()), 0x4E);
            EXPECT_EQ(charactersAt(20, 9, 41), std::string(41, ' '));   // no disk line
            EXPECT_EQ(charactersAt(20, 11, 41), std::string(41, ' '));  // no fault line
        });
    }
}

TEST_F(CriticalErrorBoxTest, FaultLinesByCodeInBothModes) {
    struct Case {
        std::uint8_t code;
        std::string plain;
        std::string glyph;
    };
    // Each fault line is checked in both modes. Codes 8, 9 and 13 expect the same bytes in both,
    // while the others drop their accents in plain mode.
    const Case cases[] = {
        {0, "Disk chranen proti zapisu", kamenicky(toKamenicky("Disk chráněn proti zápisu"))},
        {1, "unknown unit", "         Chyba !"},
        {5, "    Spatny pozadavek", kamenicky(toKamenicky("    Špatný požadavek"))},
        {8, "      Chyb\xA1 sektor", "      Chyb\xA1 sektor"},
        {9, "       Chyb\xA1 pap\xA1r", "       Chyb\xA1 pap\xA1r"},
        {11, "      Chybne cteni", kamenicky(toKamenicky("      Chybné čtení"))},
        {13, "reserved", "reserved"},
        {15, "  Chybna diskova vymena", kamenicky(toKamenicky("  Chybná disková výměna"))},
    };
    for (const Case& c : cases) {
        for (const bool glyphs : {true, false}) {
            SCOPED_TRACE(std::to_string(c.code) + (glyphs ? " glyph mode" : " plain mode"));
            setGlyphMode(glyphs);
            const std::string& text = glyphs ? c.glyph : c.plain;
            // Esc closes the box. Padding the text to 33 columns checks that nothing is drawn
            // after it.
            show(c.code, false, 2, {escape},
                 [&] { EXPECT_EQ(charactersAt(28, 11, 33), text + std::string(33 - text.size(), ' ')); });
        }
    }
}

TEST_F(CriticalErrorBoxTest, TheAlarmSoundsBeforeTheBox) {
    // The first seven host events are the alarm: two tones at 900 around one at 1500, each
    // followed by a 150 pause, then silence.
    show(2, false, 0, {enter});
    ASSERT_GE(machine.host.events.size(), 7u);
    const std::vector<std::string> alarm(machine.host.events.begin(), machine.host.events.begin() + 7);
    EXPECT_EQ(alarm, (std::vector<std::string>{"tone 900", "pause 150", "tone 1500", "pause 150", "tone 900",
                                               "pause 150", "silence"}));
}

TEST_F(CriticalErrorBoxTest, EachButtonSetsTheResultValue) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::uint8_t result;
    };
    const Case cases[] = {
        {"Enter on Opakovat", {enter}, 1},
        {"Right, Enter on Zrusit", {right, enter}, 2},
        {"Right twice, Enter on Ignorovat", {right, right, enter}, 0},
        {"Right on Ignorovat wraps to Opakovat", {right, right, right, enter}, 1},
        {"Left wraps to Ignorovat", {left, enter}, 0},
        {"Up and Down do nothing", {up, down, enter}, 1},
        {"End", {end, enter}, 0},
        {"Home", {left, home, enter}, 1},
        {"o", {letter('o')}, 1},
        {"O", {letter('O')}, 1},
        {"z", {letter('z')}, 2},
        {"Z", {letter('Z')}, 2},
        {"i", {letter('i')}, 0},
        {"I", {letter('I')}, 0},
        {"a letter that is no hotkey", {letter('x'), right, enter}, 2},
    };
    for (const bool glyphs : {true, false}) {
        setGlyphMode(glyphs);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (glyphs ? " (glyph mode)" : " (plain mode)"));
            // The reset returns the kept value to its starting state, so Esc or an earlier case
            // cannot leak into this one.
            resetCriticalErrorBox();
            // After a reset the kept value is already 2. Choosing Ignorovat first sets it to 0, so
            // a 2 returned next must come from the Zrušit button. For example, in the last case x
            // is ignored, Right moves to Zrušit and Enter returns 2.
            if (c.result == 2) {
                show(2, false, 0, {letter('i')});  // so that 2 comes from the button
            }
            EXPECT_EQ(show(2, false, 0, c.keys), c.result);
        }
    }
}

TEST_F(CriticalErrorBoxTest, EscKeepsTheResultValueOfTheErrorBefore) {
    // No button has been chosen since the reset, so Esc returns the starting value of 2. Each
    // later Esc returns whatever the previous box returned.
    EXPECT_EQ(show(2, false, 0, {escape}), 2);  // the first error of the run
    EXPECT_EQ(show(2, false, 0, {right, escape}), 2);
    EXPECT_EQ(show(2, false, 0, {letter('i')}), 0);
    EXPECT_EQ(show(2, false, 0, {escape}), 0);
    EXPECT_EQ(show(2, false, 0, {enter}), 1);
    EXPECT_EQ(show(2, false, 0, {escape}), 1);
}

// A file operation that meets a device fault fails, reporting the value of the
// chosen button; it is not repeated.
class CriticalErrorHandlerTest : public CriticalErrorBoxTest {
protected:
    // Members are built before the constructor body runs, so `directory` already exists when the
    // one-line file is written.
    CriticalErrorHandlerTest() {
        std::FILE* file = std::fopen("prvkyus.dat", "wb");
        std::fputs("line\r\n", file);
        std::fclose(file);
    }
    testing_support::ScratchDirectory directory{"critical"};
};

TEST_F(CriticalErrorHandlerTest, TheFailedOperationReportsTheChosenValue) {
    // From here on, an injected device fault is reported through the box.
    installCriticalErrorHandler();
    struct Case {
        const char* name;
        std::vector<Key> keys;
        std::uint8_t value;
    };
    const Case cases[] = {
        {"Ignorovat", {letter('I')}, 0},
        {"Opakovat", {enter}, 1},
        {"Zrusit", {letter('z')}, 2},
        {"Esc keeps Zrusit's value", {escape}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool shown = false;
        type(c.keys, [&] {
            shown = true;
            EXPECT_EQ(charactersAt(32, 9, 17), "Chyba na disku B:");
        });
        // Fault code 2 on drive 1 makes the open fail, so the box reports drive B.
        platform::injectDeviceFault(platform::FileOperation::open, {2, false, 1});
        platform::TextFile file = platform::openTextFile("prvkyus.dat");
        EXPECT_FALSE(file.isOpen());
        EXPECT_TRUE(shown);
        // The failed operation reports the chosen button's value, even 1 for Opakovat. The open is
        // not retried, so `file` stays closed.
        EXPECT_EQ(platform::lastFileError(), c.value);
        EXPECT_EQ(openWindowCount(), 0);
        EXPECT_TRUE(machine.host.inputs.empty());
        machine.host.inputs.clear();
    }

    // A fault on the second read: the first one succeeds, the second fails.
    platform::TextFile file = platform::openTextFile("prvkyus.dat");
    ASSERT_TRUE(file.isOpen());
    // The trailing 2 makes the fault hit the second read, so the first `readLine` succeeds.
    // Seeking back to the start does not prevent the fault on the next read.
    platform::injectDeviceFault(platform::FileOperation::read, {11, false, 2}, 2);
    std::array<char, 10> line{};
    EXPECT_TRUE(platform::readLine(file, line));
    ASSERT_TRUE(platform::seekTo(file, 0));
    // The o hotkey chooses Opakovat, so the failed read reports 1.
    type({letter('o')}, [&] { EXPECT_EQ(charactersAt(28, 11, 18), kamenicky(toKamenicky("      Chybné čtení"))); });
    EXPECT_FALSE(platform::readLine(file, line));
    EXPECT_EQ(platform::lastFileError(), 1);
    EXPECT_TRUE(machine.host.inputs.empty());
}

}  // namespace
