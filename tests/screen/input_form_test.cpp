/*
 * Tests the text-entry form: beginForm starts a form, addField lays a field over a caller's char
 * buffer using an underscore template placed in the current window, and runForm reads keys until a
 * command ends it, returning 13 for Enter or 27 for Esc. Keys are queued beforehand as host
 * inputs, and each one runs when the form waits, so a test scripts the whole session and then
 * checks the buffer, the screen cells and the cursor. Windows and forms are module state, so the
 * fixture resets both around each test and each table case, while insert mode carries over from
 * one form to the next.
 */
#include "screen/input_form.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/text_console.h"
#include "screen/text_window.h"
#include "tests/support/screen_cells.h"
#include "tests/support/test_host.h"

using namespace screen;
using platform::Cell;

namespace {

using testing_support::at;
using testing_support::charactersAt;

namespace scanCode = platform::scanCode;

// A key press as the host delivers it: scan code and printed character.
// Ctrl combinations hold Ctrl down around the key.
struct Key {
    // Scan code of the key; all keys from typed() share one scan code and differ only in printed.
    std::uint8_t scan = 0;
    // Zero for the cursor and function keys; Tab, Enter, Esc and Backspace carry their control
    // codes 9, 13, 27 and 8.
    std::uint8_t printed = 0;
    // When set, a Ctrl press is delivered before the key and a Ctrl release after it.
    bool ctrl = false;
};
// Only scan codes are given for the cursor, editing and function keys, so printed stays 0 for
// them.
const Key up{scanCode::up}, down{scanCode::down}, left{scanCode::left}, right{scanCode::right}, home{scanCode::home},
    end{scanCode::end}, pageUp{scanCode::pageUp}, pageDown{scanCode::pageDown}, ins{scanCode::insert},
    del{scanCode::del}, f1{scanCode::f1}, f7{scanCode::f7}, f10{scanCode::f10}, tab{scanCode::tab, 9},
    enter{scanCode::enter, 13}, escape{scanCode::escape, 27}, backspace{scanCode::backspace, 8},
    ctrlN{scanCode::n, 'n', true}, ctrlJ{scanCode::j, 'j', true};

using Keys = std::vector<Key>;

// The keys that type a text, one per character.
Keys typed(std::string_view text) {
    Keys keys;
    // Each character reuses scanCode::a, so the typed text reaches the form only through the
    // printed byte.
    for (const char c : text) keys.push_back({scanCode::a, static_cast<std::uint8_t>(c)});
    return keys;
}

// Takes the left sequence by value and appends to that copy, so chains like typed("ab") + home +
// typed("x") build one new vector.
Keys operator+(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Keys operator+(Keys a, Key b) {
    a.push_back(b);
    return a;
}
// Lets a sequence begin with a single key, as in up + typed("y").
Keys operator+(Key a, const Keys& b) { return Keys{a} + b; }

// For example, repeated(right, 50) walks the cursor across every cell of the 50-wide search field.
Keys repeated(Key key, int times) { return Keys(static_cast<std::size_t>(times), key); }

// The text padded with spaces to the width of a field.
std::string padded(std::string text, std::size_t width) {
    // Pads with spaces, as the form leaves its buffers; "caff" at width 50 becomes caff followed
    // by 46 spaces.
    text.resize(width, ' ');
    return text;
}

// Fifty underscores: one editable cell for each, matching the search dialog's field.
const std::string searchTemplate(50, '_');

class InputFormTest : public ::testing::Test {
protected:
    InputFormTest() { clean(); }
    ~InputFormTest() override { clean(); }
    // Resets windows and forms so a case starts with no open window and no form left from the one
    // before.
    static void clean() {
        resetWindows();
        resetForms();
    }
    // Each key is delivered when the form waits for one; `look` runs just
    // before, while the form waits.
    void type(const Keys& keys, std::function<void(std::size_t)> look = {}) {
        // Pushes one closure per key; the host runs the next one only when the form asks for a
        // key, so any keys left over stay in inputs.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Captures the key, the look callback and the index by value, because the closures run
            // later, inside runForm.
            machine.host.inputs.push_back([key = keys[i], look, i] {
                if (look) look(i);
                if (key.ctrl) platform::deliverKey({scanCode::ctrl, 0, false});
                platform::deliverKey({key.scan, key.printed, false});
                if (key.ctrl) platform::deliverKey({scanCode::ctrl, 0, true});
            });
        }
    }
    // The search dialog's shape: window (10,10)-(71,14), a field of 50
    // underscores at window column 5, row 1 (screen columns 16 to 65, row 12).
    static void openDialog() {
        // With the frame taking one cell, window coordinate 0 falls one column and one row inside
        // (10,10), so the field at column 5, row 1 begins at screen column 16, row 12.
        openWindow({10, 10, 71, 14}, {.interiorAttribute = 0x10,
                                      .frameStyle = 1,
                                      .frameAttribute = 0x1F,
                                      .shadow = true,
                                      .shadowAttribute = 0x08});
    }
    // Runs the form; a form still waiting when the keys run out fails the test.
    KeyCommand run() {
        // If the host runs out of inputs while the form still waits, it throws ProgramEnded;
        // catching it records the failure, and the returned 0 matches no expected result.
        try {
            return runForm();
        } catch (const testing_support::ProgramEnded&) {
            ADD_FAILURE() << "the form was still waiting for a key";
            return 0;
        }
    }
    testing_support::MachineFixture machine;
};

// Every case gets a fresh dialog and buffer, then checks the returned command, the buffer, the 50
// screen cells of the field and that every queued key was used.
TEST_F(InputFormTest, EditingTheSearchField) {
    struct Case {
        const char* name;
        Keys keys;
        std::string buffer;  // before padding to 50
        KeyCommand result;
    };
    const Case cases[] = {
        {"four letters and Enter", typed("caff") + enter, "caff", 13},
        {"Esc at once", Keys{escape}, "", 27},
        {"Esc keeps what was typed", typed("ab") + escape, "ab", 27},
        {"a comma is stored as a full stop", typed("1,2-di") + enter, "1.2-di", 13},
        {"Del removes under the cursor", typed("abcd") + home + right + del + enter, "acd", 13},
        {"Backspace removes before the cursor", typed("abcd") + backspace + backspace + typed("x") + enter, "abx", 13},
        {"Backspace on the first position does nothing", typed("abc") + home + backspace + enter, "abc", 13},
        {"Left moves back", typed("abc") + left + typed("x") + enter, "abx", 13},
        // Keys that restart the field: the next character clears it first.
        {"restart by Up", typed("abc") + up + typed("x") + enter, "x", 13},
        {"restart by Down", typed("abc") + down + typed("x") + enter, "x", 13},
        {"restart by Home", typed("abc") + home + typed("x") + enter, "x", 13},
        {"restart by End", typed("abc") + end + typed("x") + enter, "x", 13},
        {"restart by Tab", typed("abc") + tab + typed("x") + enter, "x", 13},
        {"restart by PgUp", typed("abc") + pageUp + typed("x") + enter, "x", 13},
        {"restart by PgDn", typed("abc") + pageDown + typed("x") + enter, "x", 13},
        {"restart by F1", typed("abc") + f1 + typed("x") + enter, "x", 13},
        {"restart by F7", typed("abc") + f7 + typed("x") + enter, "x", 13},
        {"restart by F10", typed("abc") + f10 + typed("x") + enter, "x", 13},
        {"restart by code 10", typed("abc") + ctrlJ + typed("x") + enter, "x", 13},
        {"restart by Left on the first position", typed("abc") + home + left + typed("x") + enter, "x", 13},
        {"restart by Right on the last position", typed("abc") + home + repeated(right, 50) + typed("x") + enter, "x",
         13},
        {"without a restart the cursor key is kept", typed("abc") + home + right + typed("x") + enter, "axc", 13},
        // Editing keys pressed first in an edit do not clear the field.
        {"Right first", typed("abc") + home + right + typed("x") + enter, "axc", 13},
        {"Right then Left first", typed("abc") + home + right + left + typed("x") + enter, "xbc", 13},
        {"Del first", typed("abc") + home + del + typed("x") + enter, "xc", 13},
        {"Backspace first", typed("abc") + home + backspace + typed("x") + enter, "xbc", 13},
        {"Ins twice first", typed("abc") + home + ins + ins + typed("x") + enter, "xbc", 13},
        {"Ins first inserts", typed("abc") + home + ins + typed("x") + enter, "xabc", 13},
        {"Ctrl+N is ignored", typed("ab") + ctrlN + typed("c") + enter, "abc", 13},
        {"Ctrl+N first does not clear either", typed("ab") + home + ctrlN + typed("c") + enter, "cb", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clean();
        openDialog();
        // 51 bytes: 50 for the field's cells and one for the terminator.
        std::array<char, 51> buffer{};
        beginForm(0x0F, 0x0F);
        ASSERT_NE(addField(5, 1, searchTemplate.c_str(), buffer), nullptr);
        type(c.keys);
        EXPECT_EQ(run(), c.result);
        EXPECT_EQ(std::string(buffer.data()), padded(c.buffer, 50));
        EXPECT_EQ(charactersAt(16, 12, 50), padded(c.buffer, 50));
        // A key left unread here would mean the form ended before the last scripted key.
        EXPECT_TRUE(machine.host.inputs.empty());
        // Drops any leftover keys so that a failing case cannot feed keys to the next one.
        machine.host.inputs.clear();
    }
}

// In a 4-cell field the cursor stays on the last cell, so typing "abcdef" writes e and then f over
// position 3, giving "abcf".
TEST_F(InputFormTest, SmallFieldsKeepTheLastPositionAndInsertDropsItsCharacter) {
    struct Case {
        const char* name;
        Keys keys;
        std::string buffer;
        KeyCommand result;
    };
    const Case cases[] = {
        {"typing past the end replaces the last character", typed("abcdef") + enter, "abcf", 13},
        {"Right on the last position restarts", typed("abcd") + right + typed("x") + enter, "x", 13},
        {"Del on the last position", typed("abcd") + del + enter, "abc ", 13},
        {"insert drops the last character", typed("abcd") + home + right + left + ins + typed("x") + enter, "xabc", 13},
        {"insert in the middle", typed("abcd") + home + right + right + ins + typed("xy") + enter, "abxy", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clean();
        openDialog();
        // Five bytes: four cells and a terminator.
        std::array<char, 5> buffer{};
        beginForm(0x0F, 0x0F);
        ASSERT_NE(addField(5, 1, "____", buffer), nullptr);
        type(c.keys);
        EXPECT_EQ(run(), c.result);
        EXPECT_EQ(std::string(buffer.data()), padded(c.buffer, 4));
        machine.host.inputs.clear();
    }
}

TEST_F(InputFormTest, TheFieldStartsBlankWithTheCursorOnItsFirstCellAndFollowsTheCursor) {
    openDialog();
    // Fills screen row 12 (1-based), columns 12 to 69, with '#' so that any write outside the
    // field's columns 16 to 65 would show.
    for (int column = 12; column <= 69; ++column) platform::writeCell({column - 1, 11}, {'#', 0x10});
    std::array<char, 51> buffer{};
    // Old contents, which addField must clear.
    std::strcpy(buffer.data(), "old text");
    beginForm(0x1F, 0x70);
    addField(5, 1, searchTemplate.c_str(), buffer);
    EXPECT_EQ(buffer[0], '\0');  // emptied when added

    std::vector<int> cursorColumns;
    std::vector<std::string> shown;
    // look runs before each of the four keys: before 'a' the cursor is on column 16 and the field
    // is blank in the editing attribute 0x70; before Left it is on 18; before Enter, back on 17.
    type(typed("ab") + left + enter, [&](std::size_t i) {
        cursorColumns.push_back(platform::cursorPosition().column + 1);
        EXPECT_EQ(platform::cursorPosition().row + 1, 12);
        shown.push_back(charactersAt(16, 12, 3));
        if (i == 0) {
            EXPECT_EQ(charactersAt(16, 12, 50), std::string(50, ' '));
            for (int column = 16; column <= 65; ++column) EXPECT_EQ(at(column, 12).attribute, 0x70);
        }
    });
    EXPECT_EQ(run(), 13);
    EXPECT_EQ(cursorColumns, (std::vector<int>{16, 17, 18, 17}));
    EXPECT_EQ(shown, (std::vector<std::string>{"   ", "a  ", "ab ", "ab "}));
    // After the form: the field in the normal attribute, nothing outside it touched.
    for (int column = 16; column <= 65; ++column) EXPECT_EQ(at(column, 12).attribute, 0x1F);
    EXPECT_EQ(at(15, 12), (Cell{'#', 0x10}));
    EXPECT_EQ(at(66, 12), (Cell{'#', 0x10}));
}

// The hyphen in "__-__" is drawn but skipped, so four digits fill the buffer as "1234", the screen
// shows 12-34 and the cursor jumps from column 13 to 15.
TEST_F(InputFormTest, TemplateCharactersAreShownAndSkippedAndTheFieldIsClippedToTheWindow) {
    openWindow({10, 10, 20, 14},
               {.interiorAttribute = 0x10, .frameStyle = 1, .frameAttribute = 0x1F});  // inside: columns 11 to 19
    std::array<char, 5> date{};
    std::array<char, 20> wide{};
    beginForm(0x0F, 0x70);
    addField(1, 0, "__-__", date);
    // The field starts at screen column 17, but the window's inside ends at 19, so only three of
    // its cells are shown.
    addField(6, 2, "______________", wide);  // runs past the right edge
    std::vector<int> cursorColumns;
    type(typed("1234") + enter + typed("x") + enter,
         [&](std::size_t) { cursorColumns.push_back(platform::cursorPosition().column + 1); });
    EXPECT_EQ(run(), 13);
    EXPECT_EQ(std::string(date.data()), "1234");
    EXPECT_EQ(charactersAt(12, 11, 5), "12-34");
    // Before 1, 2, 3, 4: columns 12, 13, 15, 16; before Enter still 16 (the last cell is kept);
    // then the second field at 17, and 18 after x.
    EXPECT_EQ(cursorColumns, (std::vector<int>{12, 13, 15, 16, 16, 17, 18}));
    EXPECT_EQ(std::string(wide.data()), padded("x", 14));
    // 0xB3 is the right frame edge at column 20, left alone by the clipped field.
    EXPECT_EQ(at(20, 13).character, 0xB3);  // the frame is not overwritten
}

TEST_F(InputFormTest, CommandsMoveBetweenFields) {
    struct Case {
        const char* name;
        Keys keys;
        std::string first, second;
        KeyCommand result;
    };
    const Case cases[] = {
        {"Enter goes on, Enter on the last ends", typed("ab") + enter + typed("cd") + enter, "ab", "cd", 13},
        {"Tab goes on and Up goes back", typed("ab") + tab + typed("cd") + up + typed("x") + escape, "x", "cd", 27},
        {"Down from the last wraps to the first", typed("ab") + down + down + typed("x") + escape, "x", "", 27},
        {"Up from the first wraps to the last", up + typed("y") + enter, "", "y", 13},
        {"Left on the first position goes to the previous field", left + typed("y") + enter, "", "y", 13},
        {"Right on the last position goes to the next field", typed("abc") + right + typed("y") + enter, "abc", "y",
         13},
        {"Home edits the same field again", typed("ab") + home + typed("c") + enter + enter, "c", "", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clean();
        openDialog();
        // Two 3-cell fields, one at window row 0 and one at row 2, so moving between them is
        // visible in both buffers.
        std::array<char, 4> first{};
        std::array<char, 4> second{};
        beginForm(0x0F, 0x0F);
        addField(1, 0, "___", first);
        addField(1, 2, "___", second);
        type(c.keys);
        EXPECT_EQ(run(), c.result);
        EXPECT_EQ(std::string(first.data()), padded(c.first, 3));
        EXPECT_EQ(std::string(second.data()), padded(c.second, 3));
        EXPECT_TRUE(machine.host.inputs.empty());
        machine.host.inputs.clear();
    }
}

TEST_F(InputFormTest, InsertModeIsKeptFromOneFormToTheNext) {
    EXPECT_FALSE(insertMode());
    openDialog();
    std::array<char, 6> buffer{};
    beginForm(0x0F, 0x0F);
    addField(1, 0, "_____", buffer);
    type(typed("ab") + ins + enter);
    EXPECT_EQ(run(), 13);
    // Ins pressed in the first form turned insert mode on, and it stays on after that form
    // returns.
    EXPECT_TRUE(insertMode());

    beginForm(0x0F, 0x0F);
    addField(1, 0, "_____", buffer);
    // Right then Left move back to the first cell without the restart that Home alone would cause,
    // so x is inserted before the kept "ab".
    type(typed("ab") + home + right + left + typed("x") + escape);
    EXPECT_EQ(run(), 27);
    EXPECT_EQ(std::string(buffer.data()), "xab  ");
    EXPECT_TRUE(insertMode());
}

// With no window open, addField rejects the field and leaves the buffer as it was; runForm then
// returns 27 without reading a key.
TEST_F(InputFormTest, AFormWithoutItsFieldEndsAsEscWouldReadingNoKey) {
    std::array<char, 6> buffer{};
    std::strcpy(buffer.data(), "keep");
    EXPECT_EQ(addField(1, 0, "_____", buffer), nullptr);  // no window
    EXPECT_EQ(runForm(), 27);
    EXPECT_STREQ(buffer.data(), "keep");

    openDialog();
    beginForm(0x0F, 0x0F);
    // An empty buffer and a template with no underscore are both rejected, and a rejected field
    // does not clear the buffer the way an accepted one does.
    EXPECT_EQ(addField(1, 0, "_____", std::span<char>()), nullptr);  // no room at all
    EXPECT_EQ(addField(1, 0, "no underscore", buffer), nullptr);
    EXPECT_STREQ(buffer.data(), "keep");
    EXPECT_EQ(runForm(), 27);  // no key is queued: reading one would end the test run

    // runForm released the form: a form run again has no field.
    beginForm(0x0F, 0x0F);
    // Three bytes for the two-cell template "__" and its terminator.
    std::array<char, 3> other{};
    ASSERT_NE(addField(1, 0, "__", other), nullptr);
    type(typed("a") + enter);
    EXPECT_EQ(run(), 13);
    // The finished run released the form, so a second runForm has no field and returns 27 at once.
    EXPECT_EQ(runForm(), 27);
}

// The buffer holds two characters and a terminator, so only the first two of the six template
// cells take input.
TEST_F(InputFormTest, ABufferShorterThanTheTemplateIsEditedOnlyAsFarAsItsRoom) {
    openDialog();
    std::array<char, 3> buffer{};
    beginForm(0x0F, 0x0F);
    ASSERT_NE(addField(1, 0, "______", buffer), nullptr);
    type(typed("abcd") + enter);
    EXPECT_EQ(run(), 13);
    // a lands in cell 0, b in cell 1; c and then d overwrite cell 1, the last one with room,
    // giving "ad".
    EXPECT_EQ(std::string(buffer.data()), "ad");
    EXPECT_EQ(charactersAt(12, 11, 6), "ad    ");
}

}  // namespace
