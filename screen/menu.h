#pragma once
// The menu engine: a menu is described as data (its box, its items with
// texts, positions, hotkeys and actions, its colours) and then run: the bar
// moves with the cursor keys, a hotkey or Enter chooses, the chosen item's
// action runs. Menus are built and run one at a time, last in, first out.

#include <cstdint>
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

struct MenuItem {
    const char* text = "";  // the caller's constant, drawn as it stands
    MenuAction action = nullptr;
    bool inactive = false;
    std::uint8_t x = 0;  // window-relative position of the first character
    std::uint8_t y = 0;
    std::uint8_t hotkey = 0;
    std::uint8_t id = 0;
    // The item as it is said (UTF-8) where its drawn text does not read
    // well; nullptr: its drawn text.
    const char* spoken = nullptr;
};

// Creates a menu and makes it current: 1, or -1 when memory runs out. A
// vertical menu opens a window of this rectangle and look when it runs; a
// horizontal one ignores both.
int createMenu(Rect rect, WindowLook look, MenuType type);
// Appends an item to the current menu: 1, or -1 when memory runs out.
int addMenuItem(std::uint8_t x, std::uint8_t y, const char* text, std::uint8_t hotkey, std::uint8_t id, bool inactive,
                MenuAction action, const char* spoken = nullptr);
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
