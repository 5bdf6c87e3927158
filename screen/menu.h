#pragma once
// The menu engine: a menu is described as data (its box, its items with
// texts, positions, hotkeys and actions, its colours) and then run: the bar
// moves with the cursor keys, a hotkey or Enter chooses, the chosen item's
// action runs. Menus are built and run one at a time, last in, first out.
//
// An item's text is the program's text (language/language.h), shown and said
// in the language in use, with its hotkey marked in it: '&' before the
// hotkey's letter ("&Quit"), so that a translation chooses its own ("&Konec").

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/announce.h"
#include "screen/text_window.h"

namespace screen {

// What an item starts when it is chosen; the result is not used.
using MenuAction = int (*)();

enum class MenuType : std::uint8_t {
    vertical = 1,    // a list in a window of its own; Up and Down move the bar
    horizontal = 4,  // a row inside the innermost window; Left and Right move the bar
};

// A text with its hotkey marked: the text without the mark, and where the
// hotkey stands in it. '&' marks the character after it ("&Quit", "Save &as")
// and "&&" stands for an '&' itself; the first mark counts. A text without a
// mark has its first character that is not a blank as its hotkey; one with
// nothing but blanks has none.
struct MarkedText {
    std::string text;
    std::optional<std::size_t> hotkeyAt;
};
MarkedText readHotkeyMark(std::string_view marked);

struct MenuItem {
    std::string text;    // as it is drawn: the screen's code page, the mark taken out
    std::string spoken;  // the program's text it is said from, marked, looked up when said
    MenuAction action = nullptr;
    bool inactive = false;
    std::uint8_t x = 0;  // window-relative position of the first character
    std::uint8_t y = 0;
    std::uint8_t hotkey = 0;  // the marked character of the text; 0 for none
    std::size_t hotkeyAt = 0;
    std::uint8_t id = 0;
};

// Creates a menu and makes it current: 1, or -1 when memory runs out. A
// vertical menu opens a window of this rectangle and look when it runs; a
// horizontal one ignores both.
int createMenu(Rect rect, WindowLook look, MenuType type);
// Appends an item to the current menu: 1, or -1 when memory runs out. `text`
// is the program's text of the item with its hotkey marked, looked up in the
// language in use; `spoken`, marked alike, is how the item is said where its
// drawn text does not read well (empty: as its text).
int addMenuItem(std::uint8_t x, std::uint8_t y, std::string_view text, std::uint8_t id, bool inactive,
                MenuAction action, std::string_view spoken = {});
struct MenuColours {
    std::uint8_t barWidth = 0;  // the width of the selection bar minus one (0: as wide as the text)
    std::uint8_t normal = 0;    // an item's text
    std::uint8_t hotkey = 0;    // its hotkey letter
    std::uint8_t inactive = 0;  // an item that cannot be chosen
    std::uint8_t selected = 0;  // the bar
};
void setMenuColours(const MenuColours& colours);
// How the current menu is announced (screen/announce.h): as the screen it
// makes (screenName, "Main menu"), or by a title said in place of a name (a
// box's message), with the item under the bar and its place ("Main menu.
// Periodic table, 1 of 4"); each move then says the new item. A menu given
// neither is announced by its item alone.
void nameMenu(std::string_view screenName, Words title = {});
// Runs the current menu until an item is chosen (and its action has
// returned) or Esc; the menu created before it becomes current again.
void runMenu();

// The item whose action was started most recently.
const MenuItem& lastChosenItem();

// Forgets every menu: a fresh start.
void resetMenus();

}  // namespace screen
