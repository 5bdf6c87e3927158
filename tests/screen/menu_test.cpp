#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/text_console.h"
#include "screen/menu.h"
#include "screen/text_output.h"
#include "screen/text_window.h"
#include "tests/support/screen_cells.h"
#include "tests/support/test_host.h"

using namespace screen;
using platform::Cell;

namespace {

namespace scanCode = platform::scanCode;

std::vector<int> chosen;  // ids of the items whose actions ran, in order

int recordChoice() {
    chosen.push_back(lastChosenItem().id);
    return 1;
}

// Keys as a person types them, one per wait of the menu.
struct Key {
    std::uint8_t character;
    std::uint8_t scan;
};
constexpr Key up{0, 0x48}, down{0, 0x50}, left{0, 0x4B}, right{0, 0x4D}, home{0, 0x47}, end{0, 0x4F}, pageUp{0, 0x49},
    pageDown{0, 0x51}, enter{13, 0x1C}, escape{27, 0x01};
Key letter(char c, std::uint8_t scan) { return {static_cast<std::uint8_t>(c), scan}; }

class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        chosen.clear();
        resetWindows();
        resetMenus();
    }
    ~MenuTest() override {
        resetWindows();
        resetMenus();
    }
    void type(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            machine.host.inputs.push_back([key] { platform::deliverKey({key.scan, key.character, false}); });
        }
    }
    // Runs the current menu; a menu still waiting when the keys run out ends the test run.
    void run() {
        try {
            runMenu();
        } catch (const testing_support::ProgramEnded&) {
            stillRunning = true;
        }
    }
    static Cell at(int column, int row) { return platform::readCell({column - 1, row - 1}); }
    testing_support::MachineFixture machine;
    bool stillRunning = false;
};

// The main menu's window: (23,7)-(58,12), cyan with a frame and a shadow.
void createMainMenuWindow() {
    createMenu(
        {23, 7, 58, 12},
        {.interiorAttribute = 0x30, .frameStyle = 1, .frameAttribute = 0x30, .shadow = true, .shadowAttribute = 0x08},
        MenuType::vertical);
}

// The main menu's shape: its window, four items at x 1.
void buildVerticalMenu() {
    createMainMenuWindow();
    addMenuItem(1, 0, "&Periodic table", 1, false, recordChoice);
    addMenuItem(1, 1, "&Formulae of organic substances", 2, false, recordChoice);
    addMenuItem(1, 2, "&Info about the program", 3, false, recordChoice);
    addMenuItem(1, 3, "&Quit", 4, false, recordChoice);
    setMenuColours({.barWidth = 35, .normal = 0x30, .hotkey = 0x3E, .inactive = 0x37, .selected = 0x0F});
}

// The error box's shape: three buttons in a row inside the open window.
void buildHorizontalMenu() {
    openWindow(
        {19, 7, 61, 15},
        {.interiorAttribute = 0x40, .frameStyle = 1, .frameAttribute = 0x4E, .shadow = true, .shadowAttribute = 0x08});
    createMenu({}, {}, MenuType::horizontal);  // in the window open around it
    addMenuItem(6, 5, "&Opakovat", 1, false, recordChoice);
    addMenuItem(18, 5, "&Zrusit", 2, false, recordChoice);
    addMenuItem(28, 5, "&Ignorovat", 3, false, recordChoice);
    setMenuColours({.normal = 0x4E, .hotkey = 0x4F, .inactive = 0x00, .selected = 0x0F});
}

TEST_F(MenuTest, VerticalMenuMovesWithWrapAroundAndChoosesWithEnter) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int chosenId;
    };
    const Case cases[] = {
        {"Enter on the first", {enter}, 1},
        {"Up wraps to the last", {up, enter}, 4},
        {"Down from the last wraps to the first", {up, down, enter}, 1},
        {"Down twice", {down, down, enter}, 3},
        {"Left and Right do nothing", {left, right, enter}, 1},
        {"End", {end, enter}, 4},
        {"PgDn", {pageDown, enter}, 4},
        {"Home", {down, down, home, enter}, 1},
        {"PgUp", {down, pageUp, enter}, 1},
        {"Ctrl+A acts as Up", {{1, 0x1E}, enter}, 4},
        {"Ctrl+N is ignored", {{14, 0x31}, enter}, 1},
        {"hotkey lower case", {letter('i', 0x17)}, 3},
        {"hotkey upper case", {letter('Q', 0x10)}, 4},
        {"a letter that is no hotkey does nothing", {letter('x', 0x2D), enter}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.clear();
        buildVerticalMenu();
        for (const Key key : c.keys) type({key});
        run();
        EXPECT_FALSE(stillRunning);
        EXPECT_EQ(chosen, (std::vector<int>{c.chosenId}));
        EXPECT_EQ(openWindowCount(), 0);  // the menu's window closed before the action
    }
}

TEST_F(MenuTest, HorizontalMenuMovesWithLeftAndRightOnly) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int chosenId;
    };
    const Case cases[] = {
        {"first selected", {enter}, 1},
        {"Right from the last wraps", {right, right, right, enter}, 1},
        {"Left wraps to the last", {left, enter}, 3},
        {"Up and Down do nothing", {up, down, enter}, 1},
        {"End", {end, enter}, 3},
        {"hotkey I", {letter('I', 0x17)}, 3},
        {"hotkey z", {letter('z', 0x2C)}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.clear();
        buildHorizontalMenu();
        for (const Key key : c.keys) type({key});
        run();
        EXPECT_EQ(chosen, (std::vector<int>{c.chosenId}));
        EXPECT_EQ(openWindowCount(), 1);  // the caller's window stays open
        closeWindow();
    }
}

TEST_F(MenuTest, EscapeEndsWithoutChoosingAndTheMenuBeforeBecomesCurrent) {
    createMenu({}, {}, MenuType::horizontal);  // an outer menu, still being built
    buildVerticalMenu();
    type({down, escape});
    run();
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(openWindowCount(), 0);
    // Items now go to the outer menu, which runs as a menu of its own.
    openWindow({1, 1, 80, 25}, {});
    addMenuItem(0, 0, "&Outer", 9, false, recordChoice);
    setMenuColours({.normal = 0x07, .hotkey = 0x0F, .inactive = 0x07, .selected = 0x70});
    type({enter});
    run();
    EXPECT_EQ(chosen, (std::vector<int>{9}));
}

TEST_F(MenuTest, SharedHotkeyFindsTheFirstItemAfterTheSelectedOne) {
    createMenu({10, 5, 40, 12}, {.interiorAttribute = 0x30, .frameStyle = 1, .frameAttribute = 0x30},
               MenuType::vertical);
    addMenuItem(1, 0, "&Alpha", 1, false, recordChoice);
    addMenuItem(1, 1, "&Beta", 2, false, recordChoice);
    addMenuItem(1, 2, "&Another", 3, false, recordChoice);
    setMenuColours({.normal = 0x30, .hotkey = 0x3E, .inactive = 0x37, .selected = 0x0F});
    type({letter('a', 0x1E)});
    run();
    EXPECT_EQ(chosen, (std::vector<int>{3}));  // after Alpha comes Another

    chosen.clear();
    createMenu({10, 5, 40, 12}, {.interiorAttribute = 0x30, .frameStyle = 1, .frameAttribute = 0x30},
               MenuType::vertical);
    addMenuItem(1, 0, "&Alpha", 1, false, recordChoice);
    addMenuItem(1, 1, "&Beta", 2, false, recordChoice);
    addMenuItem(1, 2, "&Another", 3, false, recordChoice);
    setMenuColours({.normal = 0x30, .hotkey = 0x3E, .inactive = 0x37, .selected = 0x0F});
    type({down, down, letter('A', 0x1E)});
    run();
    EXPECT_EQ(chosen, (std::vector<int>{1}));  // from Another the search wraps to Alpha
}

TEST_F(MenuTest, InactiveItemsAreSkippedAndShownWithoutHotkey) {
    createMenu({10, 5, 40, 12}, {.interiorAttribute = 0x30, .frameStyle = 1, .frameAttribute = 0x30},
               MenuType::vertical);
    addMenuItem(1, 0, "&One", 1, true, recordChoice);
    addMenuItem(1, 1, "&Two", 2, false, recordChoice);
    addMenuItem(1, 2, "T&hree", 3, true, recordChoice);
    setMenuColours({.normal = 0x30, .hotkey = 0x3E, .inactive = 0x37, .selected = 0x0F});
    type({escape});
    run();
    // Drawn as it was when Esc came: the first active item selected.
    createMenu({10, 5, 40, 12}, {.interiorAttribute = 0x30, .frameStyle = 1, .frameAttribute = 0x30},
               MenuType::vertical);
    addMenuItem(1, 0, "&One", 1, true, recordChoice);
    addMenuItem(1, 1, "&Two", 2, false, recordChoice);
    addMenuItem(1, 2, "T&hree", 3, true, recordChoice);
    setMenuColours({.normal = 0x30, .hotkey = 0x3E, .inactive = 0x37, .selected = 0x0F});
    type({down});
    run();
    ASSERT_TRUE(stillRunning);
    EXPECT_EQ(at(12, 6), (Cell{'O', 0x37}));  // inactive: no hotkey highlight
    EXPECT_EQ(at(12, 7), (Cell{'T', 0x0F}));  // Down wrapped past both inactive items
    EXPECT_EQ(at(13, 8), (Cell{'h', 0x37}));
}

TEST_F(MenuTest, BarIsDrawnClippedAndErasedCompletely) {
    buildVerticalMenu();
    type({down});
    run();
    ASSERT_TRUE(stillRunning);
    // Item 1 unselected again: hotkey letter highlighted, the rest of the bar erased to 0x30.
    EXPECT_EQ(at(25, 8), (Cell{'P', 0x3E}));
    EXPECT_EQ(at(26, 8), (Cell{'e', 0x30}));
    for (int column = 26; column <= 57; ++column) ASSERT_EQ(at(column, 8).attribute, 0x30) << column;
    // Item 2 selected: the bar runs from the item's first character to the inside's edge.
    for (int column = 25; column <= 57; ++column) ASSERT_EQ(at(column, 9).attribute, 0x0F) << column;
    EXPECT_EQ(at(24, 9).attribute, 0x30);
    EXPECT_EQ(at(58, 9), (Cell{0xB3, 0x30}));  // the frame is untouched
    // The marked letter is highlighted.
    EXPECT_EQ(at(25, 11), (Cell{'Q', 0x3E}));
    EXPECT_EQ(at(25, 10), (Cell{'I', 0x3E}));
}

TEST(HotkeyMark, TheMarkedCharacterIsTheHotkeyAndTheMarkIsTakenOut) {
    struct Case {
        const char* marked;
        const char* text;
        std::optional<std::size_t> hotkeyAt;
    };
    const Case cases[] = {
        {"&Quit", "Quit", 0},
        {"Save &as", "Save as", 5},         // not the first 'a'
        {"Zru&\xA8it", "Zru\xA8it", 3},     // a letter of the code page
        {"R&&D &report", "R&D report", 4},  // "&&" is an '&', and takes no place
        {"&&&Go", "&Go", 1},
        {"&One &Two", "One Two", 0},  // the first mark counts
        {"Go&", "Go&", 0},            // a mark with nothing after it stays
        {"Quit", "Quit", 0},          // no mark: the first character
        {"  Konec", "  Konec", 2},    // that is not a blank
        {"R&&D", "R&D", 0},
        {"   ", "   ", std::nullopt},  // nothing to choose it by
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        const MarkedText read = readHotkeyMark(c.marked);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.hotkeyAt, c.hotkeyAt);
    }
}

// A menu of three items: one marked first, one marked further on, one unmarked.
void buildMarkedMenu() {
    createMenu({10, 5, 40, 12}, {.interiorAttribute = 0x30, .frameStyle = 1, .frameAttribute = 0x30},
               MenuType::vertical);
    addMenuItem(1, 0, "&Load", 1, false, recordChoice);
    addMenuItem(1, 1, "Save &as", 2, false, recordChoice);
    addMenuItem(1, 2, "Quit", 3, false, recordChoice);
    setMenuColours({.normal = 0x30, .hotkey = 0x3E, .inactive = 0x37, .selected = 0x0F});
}

TEST_F(MenuTest, TheMarkedLetterIsHighlightedWithoutItsMark) {
    buildMarkedMenu();
    type({letter('x', 0x2D)});
    run();
    ASSERT_TRUE(stillRunning);
    EXPECT_EQ(testing_support::charactersAt(12, 7, 8), "Save as ");
    EXPECT_EQ(at(13, 7), (Cell{'a', 0x30}));  // the first 'a' of "Save"
    EXPECT_EQ(at(17, 7), (Cell{'a', 0x3E}));  // the marked one
    EXPECT_EQ(at(12, 8), (Cell{'Q', 0x3E}));  // unmarked: its first letter
    EXPECT_EQ(at(13, 8), (Cell{'u', 0x30}));
}

TEST_F(MenuTest, TheMarkedLetterChoosesTheItemInEitherCase) {
    for (const char key : {'a', 'A', 'q'}) {
        SCOPED_TRACE(key);
        chosen.clear();
        buildMarkedMenu();
        type({letter(key, 0x1E)});
        run();
        EXPECT_EQ(chosen, (std::vector<int>{key == 'q' ? 3 : 2}));
    }
}

TEST_F(MenuTest, KeysTypedAheadAreFlushed) {
    buildVerticalMenu();
    platform::deliverKey({scanCode::down, 0, false});  // typed before the menu was drawn: lost
    machine.host.inputs.push_back([] {
        platform::deliverKey({scanCode::down, 0, false});
        platform::deliverKey({scanCode::down, 0, false});  // typed ahead after the first: flushed too
    });
    type({enter});
    run();
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(MenuTest, TheActionSeesTheMenuWindowClosedAndLastChosenItem) {
    static int windowsDuringAction = -1;
    windowsDuringAction = -1;
    openWindow({1, 1, 80, 25}, {});
    createMainMenuWindow();
    addMenuItem(1, 0, "&Only", 7, false, [] {
        windowsDuringAction = openWindowCount();
        chosen.push_back(lastChosenItem().id);
        return 1;
    });
    setMenuColours({.barWidth = 35, .normal = 0x30, .hotkey = 0x3E, .inactive = 0x37, .selected = 0x0F});
    type({enter});
    run();
    EXPECT_EQ(windowsDuringAction, 1);
    EXPECT_EQ(chosen, (std::vector<int>{7}));
    EXPECT_EQ(lastChosenItem().id, 7);
}

}  // namespace
