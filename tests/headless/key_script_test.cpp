/*
 * Feeds parseKeyScript small scripts and compares what it returns with what each script should
 * give: either the whole list of steps, or an error with the line and column of the word at fault.
 * Steps are compared whole. To build the expected steps, key makes a stroke with only the scan
 * code and left Shift set, and keys wraps strokes into one keys step.
 */
#include <gtest/gtest.h>

#include "host/headless/key_script.h"
#include "platform/scan_codes.h"

using headless::KeyScript;
using headless::KeyStroke;
using headless::parseKeyScript;
using headless::ScriptStep;

namespace {

namespace scanCode = platform::scanCode;

KeyStroke key(std::uint8_t scan, bool leftShift = false) {
    KeyStroke stroke;
    stroke.scan = scan;
    stroke.leftShift = leftShift;
    return stroke;
}

ScriptStep keys(std::vector<KeyStroke> strokes) { return {ScriptStep::Kind::keys, std::move(strokes)}; }

TEST(KeyScript, NamedKeysAndCharacters) {
    // Thirteen words, split on blanks, a tab and a line end, give thirteen steps in order. The
    // lowercase down is still taken as a key name, and the capital Z is the only stroke with left
    // Shift.
    const auto script = parseKeyScript("Up down F7 F10 Dead Enter\tEsc\n a Z 7 , Backspace Space");
    ASSERT_EQ(script.error, "");
    const std::vector<ScriptStep> expected{
        keys({key(0x48)}), keys({key(0x50)}), keys({key(0x41)}), keys({key(0x44)}),       keys({key(0x0D)}),
        keys({key(0x1C)}), keys({key(0x01)}), keys({key(0x1E)}), keys({key(0x2C, true)}), keys({key(0x08)}),
        keys({key(0x33)}), keys({key(0x0E)}), keys({key(0x39)}),
    };
    EXPECT_EQ(script.steps, expected);
}

TEST(KeyScript, QuotedTextIsOneStepPerCharacter) {
    const auto script = parseKeyScript("\"Caf e\" \"say \\\"x\\\"\"");
    ASSERT_EQ(script.error, "");
    // Caf e has five characters and say "x" has seven, the escaped quotes counting as characters.
    // Index 9 is 5 + 4, the fifth character of the second text.
    ASSERT_EQ(script.steps.size(), 5u + 7u);
    EXPECT_EQ(script.steps[0], keys({key(0x2E, true)}));  // C with Shift
    EXPECT_EQ(script.steps[3], keys({key(0x39)}));        // the space inside
    EXPECT_EQ(script.steps[9], keys({key(0x28, true)}));  // the escaped quote
}

TEST(KeyScript, ModifierPrefixesCombine) {
    // A modifier prefix ends at its +, so in Ctrl++ the second + is the key itself. It is typed as
    // Shift with the equals key, and Ctrl is added on top. LShift and RShift each set their own
    // flag.
    const auto script = parseKeyScript("Ctrl+N Alt+x LShift+RShift+1 RShift+1 Ctrl+Left Ctrl++");
    ASSERT_EQ(script.error, "");
    KeyStroke ctrlN = key(scanCode::n);
    ctrlN.ctrl = true;
    KeyStroke altX = key(scanCode::x);
    altX.alt = true;
    KeyStroke bothShifts = key(scanCode::digit1, true);
    bothShifts.rightShift = true;
    KeyStroke rightShift = key(scanCode::digit1);
    rightShift.rightShift = true;
    KeyStroke ctrlLeft = key(scanCode::left);
    ctrlLeft.ctrl = true;
    KeyStroke ctrlPlus = key(scanCode::equals, true);
    ctrlPlus.ctrl = true;
    const std::vector<ScriptStep> expected{keys({ctrlN}),      keys({altX}),     keys({bothShifts}),
                                           keys({rightShift}), keys({ctrlLeft}), keys({ctrlPlus})};
    EXPECT_EQ(script.steps, expected);
}

TEST(KeyScript, BracketsQueueKeysAtOnceAndSnapCloseAreSteps) {
    // Everything between the brackets, the quoted text's two characters included, becomes one keys
    // step of four strokes. snap and close outside them are steps of their own.
    const auto script = parseKeyScript("[ Down \"ab\" Enter ] snap close");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0], keys({key(0x50), key(0x1E), key(0x30), key(0x1C)}));
    EXPECT_EQ(script.steps[1].kind, ScriptStep::Kind::snap);
    EXPECT_EQ(script.steps[2].kind, ScriptStep::Kind::close);
}

TEST(KeyScript, EmptyScriptHasNoSteps) {
    // Only blanks and a line end give no steps and no error.
    const auto script = parseKeyScript("  \n ");
    EXPECT_EQ(script.error, "");
    EXPECT_TRUE(script.steps.empty());
}

TEST(KeyScript, PointerTokensTakeTheirPositionAndStandAlone) {
    using headless::PointerStroke;
    // click, dblclick and rclick each take the next two words as X and Y. wheel takes up or down
    // and keeps the position 0, 0. The Enter between them stays a keys step.
    const auto script = parseKeyScript("click 1 25 Enter dblclick 639 479 rclick 0 0 wheel up wheel down snap");
    ASSERT_EQ(script.error, "");
    auto pointer = [](PointerStroke::Kind kind, int x, int y) {
        return ScriptStep{ScriptStep::Kind::pointer, {}, PointerStroke{kind, x, y}};
    };
    const std::vector<ScriptStep> expected{
        pointer(PointerStroke::Kind::click, 1, 25),
        keys({key(0x1C)}),
        pointer(PointerStroke::Kind::doubleClick, 639, 479),
        pointer(PointerStroke::Kind::rightClick, 0, 0),
        pointer(PointerStroke::Kind::wheelUp, 0, 0),
        pointer(PointerStroke::Kind::wheelDown, 0, 0),
        ScriptStep{ScriptStep::Kind::snap, {}},
    };
    EXPECT_EQ(script.steps, expected);
}

// Each mistake is named, with the line and column (a column per character)
// of the word it is in.
TEST(KeyScript, MistakesAreNamedWhereTheyAre) {
    // The message parseKeyScript should give, and the line and column, counted from 1, of the word
    // it names.
    struct Case {
        const char* script;
        const char* error;
        int line;
        int column;
    };
    // Only the first mistake is named, so the Foo after a bad word is never reached. A \r\n counts
    // as one line end. A backslash-escaped quote does not close the text, so the ] after it is
    // text. A position out of range or not a plain number is blamed on its click word.
    const Case cases[] = {
        {"Up Foo", "unknown key name: Foo", 1, 4},
        {"F11", "unknown key name: F11", 1, 1},
        {"Ctrl+", "unknown key name: Ctrl+", 1, 1},
        {"Hyper+A", "unknown key name: Hyper+A", 1, 1},
        {"\"abc", "unterminated quoted text", 1, 1},
        {"[ Up", "[ without ]", 1, 1},
        {"Up ]", "] without [", 1, 4},
        {"[ [ Up ] ]", "nested [", 1, 3},
        {"[ snap ]", "'snap' inside [ ]", 1, 3},
        {"\xC3\xA9", "unknown key name: \xC3\xA9", 1, 1},
        {"click", "click needs a position X Y within 0..639 and 0..479", 1, 1},
        {"click 3", "click needs a position X Y within 0..639 and 0..479", 1, 1},
        {"dblclick 640 3", "dblclick needs a position X Y within 0..639 and 0..479", 1, 1},
        {"rclick 3 480", "rclick needs a position X Y within 0..639 and 0..479", 1, 1},
        {"click -1 3", "click needs a position X Y within 0..639 and 0..479", 1, 1},
        {"click 1e2 3", "click needs a position X Y within 0..639 and 0..479", 1, 1},
        {"wheel", "wheel needs up or down", 1, 1},
        {"wheel Up", "wheel needs up or down", 1, 1},
        {"[ click 1 1 ]", "'click' inside [ ]", 1, 3},
        {"Up\n\xC3\xA9\tFoo", "unknown key name: \xC3\xA9", 2, 1},
        {"Up\n \"\xC3\xA9\" Foo", "cannot type the character in \"\xC3\xA9\"", 2, 2},
        {"Up\n\n  click 3 x", "click needs a position X Y within 0..639 and 0..479", 3, 3},
        {"Up\r\n[ Down\r\n  Up", "[ without ]", 2, 1},
        {"Up\n[ Down ]\n\"ab\\\" ]", "unterminated quoted text", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const KeyScript script = parseKeyScript(c.script);
        EXPECT_EQ(script.error, c.error);
        EXPECT_EQ(script.errorLine, c.line);
        EXPECT_EQ(script.errorColumn, c.column);
    }
}

}  // namespace
