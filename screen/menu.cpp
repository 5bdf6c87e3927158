#include "screen/menu.h"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "language/language.h"
#include "screen/key_reading.h"
#include "screen/local_text.h"
#include "screen/spoken_text.h"
#include "screen/text_output.h"

namespace screen {

namespace {

struct Menu {
    std::unique_ptr<Menu> previous;  // the menu that was current when this one was created
    std::vector<MenuItem> items;
    MenuType type = MenuType::vertical;
    Rect rect;
    WindowLook look;
    MenuColours colours;
    std::string_view screenName;
    Words title;
};

struct Menus {
    std::unique_ptr<Menu> current;
    MenuItem lastChosen;
};

Menus menus;

std::uint16_t upperCase(std::uint16_t c) { return (c >= 'a' && c <= 'z') ? static_cast<std::uint16_t>(c - 32) : c; }

// An unselected item: the label in its base attribute with its hotkey in the
// hotkey attribute (an inactive item's too in the base attribute); with bar
// erasing, blanks cover the rest of a removed bar.
void drawUnselected(const Menu& menu, const MenuItem& item, bool eraseBar) {
    const std::uint8_t base = item.inactive ? menu.colours.inactive : menu.colours.normal;
    const bool hotkeyShown = !item.inactive && item.hotkey != 0;
    const std::size_t length = item.text.size();
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t attribute = hotkeyShown && i == item.hotkeyAt ? menu.colours.hotkey : base;
        putCell(item.x + static_cast<int>(i), item.y, attribute, static_cast<std::uint8_t>(item.text[i]));
    }
    if (eraseBar && menu.colours.barWidth > length) {
        for (std::size_t i = length; i < static_cast<std::size_t>(menu.colours.barWidth) + 1; ++i) {
            putCell(item.x + static_cast<int>(i), item.y, base, ' ');
        }
    }
}

// The selected item: the bar of barWidth + 1 cells holding the label, or the
// label alone when barWidth is 0.
void drawSelected(const Menu& menu, const MenuItem& item) {
    const std::size_t length = item.text.size();
    const std::size_t cells = menu.colours.barWidth > 0 ? static_cast<std::size_t>(menu.colours.barWidth) + 1 : length;
    for (std::size_t i = 0; i < cells; ++i) {
        const auto c = i < length ? static_cast<std::uint8_t>(item.text[i]) : static_cast<std::uint8_t>(' ');
        putCell(item.x + static_cast<int>(i), item.y, menu.colours.selected, c);
    }
}

enum class Direction { forward, backward };

// The next or previous active item, wrapping from the last item to the first
// and back.
std::size_t step(const Menu& menu, std::size_t from, Direction direction) {
    const std::size_t count = menu.items.size();
    std::size_t at = from;
    for (std::size_t tried = 0; tried < count; ++tried) {
        at = direction == Direction::forward ? (at + 1) % count : (at + count - 1) % count;
        if (!menu.items[at].inactive) return at;
    }
    return from;
}

std::size_t firstActive(const Menu& menu) {
    return menu.items.front().inactive ? step(menu, 0, Direction::forward) : 0;
}

std::size_t lastActive(const Menu& menu) {
    const std::size_t last = menu.items.size() - 1;
    return menu.items.back().inactive ? step(menu, last, Direction::backward) : last;
}

// The item the hotkey search finds: from the one after the selected item,
// wrapping, ending with the selected item itself.
std::optional<std::size_t> findHotkey(const Menu& menu, std::size_t selected, KeyCommand key) {
    const std::size_t count = menu.items.size();
    for (std::size_t i = 1; i <= count; ++i) {
        const std::size_t at = (selected + i) % count;
        const std::uint8_t hotkey = menu.items[at].hotkey;
        if (hotkey != 0 && upperCase(hotkey) == upperCase(key)) return at;
    }
    return std::nullopt;
}

// An item in words, with its place in the menu.
std::string spokenItem(const Menu& menu, std::size_t item) {
    const std::string_view said = language::tr(menu.items[item].spoken);
    return placeInList(spokenUtf8(readHotkeyMark(said).text), item + 1, menu.items.size());
}

// The cells an item takes on its row: its bar, or its label when wider.
std::size_t itemWidth(const Menu& menu, const MenuItem& item) {
    const std::size_t length = item.text.size();
    const std::size_t bar = menu.colours.barWidth > 0 ? static_cast<std::size_t>(menu.colours.barWidth) + 1 : 0;
    return bar > length ? bar : length;
}

// The pointer on the current menu: a click on an item is its hotkey, the
// wheel moves the bar as the cursor keys do, the right button is Esc.
Input menuPointer(const platform::PointerEvent& event) {
    const Menu& menu = *menus.current;
    const bool horizontal = menu.type == MenuType::horizontal;
    switch (event.action) {
        case platform::PointerAction::wheelUp:
            return {horizontal ? command::left : command::up, 0};
        case platform::PointerAction::wheelDown:
            return {horizontal ? command::right : command::down, 0};
        case platform::PointerAction::rightPress:
            return {command::escape, 0};
        case platform::PointerAction::leftPress:
            break;
    }
    const std::optional<RegionPoint> at = pointInRegion(event.x, event.y);
    if (event.doubleClick || !at) return {};
    for (const MenuItem& item : menu.items) {
        if (at->row == item.y && at->column >= item.x &&
            static_cast<std::size_t>(at->column - item.x) < itemWidth(menu, item))
            return {item.hotkey, 0};
    }
    return {};
}

// Moves the bar until an item is chosen (its index) or Esc (none).
std::optional<std::size_t> chooseItem(const Menu& menu) {
    std::size_t selected = firstActive(menu);
    drawSelected(menu, menu.items[selected]);
    const ShownScreen shown({.name = menu.screenName, .title = menu.title, .focus = [&menu, &selected] {
                                 return spokenItem(menu, selected);
                             }});
    flushKeys();

    const KeyCommand previousKey = menu.type == MenuType::horizontal ? command::left : command::up;
    const KeyCommand nextKey = menu.type == MenuType::horizontal ? command::right : command::down;
    auto select = [&menu, &selected, &shown](std::size_t item) {
        drawUnselected(menu, menu.items[selected], true);
        selected = item;
        drawSelected(menu, menu.items[selected]);
        shown.focusMoved();
    };
    for (;;) {
        const KeyCommand key = readInput(menuPointer).command;
        flushKeys();
        if (key == previousKey) {
            select(step(menu, selected, Direction::backward));
        } else if (key == nextKey) {
            select(step(menu, selected, Direction::forward));
        } else if (key == command::pageUp || key == command::home) {
            select(firstActive(menu));
        } else if (key == command::pageDown || key == command::end) {
            select(lastActive(menu));
        } else if (key == command::enter) {
            return selected;
        } else if (key == command::escape) {
            return std::nullopt;
        } else if (key != command::up && key != command::down && key != command::left && key != command::right) {
            if (const std::optional<std::size_t> found = findHotkey(menu, selected, key)) {
                select(*found);
                return selected;
            }
        }
    }
}

}  // namespace

MarkedText readHotkeyMark(std::string_view marked) {
    MarkedText read;
    read.text.reserve(marked.size());
    for (std::size_t at = 0; at < marked.size(); ++at) {
        if (marked[at] == '&' && at + 1 < marked.size()) {
            ++at;  // the mark's character, or the second '&' of "&&"
            if (marked[at] != '&' && !read.hotkeyAt) read.hotkeyAt = read.text.size();
        }
        read.text += marked[at];
    }
    if (!read.hotkeyAt) {
        const std::size_t first = read.text.find_first_not_of(' ');
        if (first != std::string::npos) read.hotkeyAt = first;
    }
    return read;
}

int createMenu(Rect rect, WindowLook look, MenuType type) {
    std::unique_ptr<Menu> menu(new (std::nothrow) Menu);
    if (!menu) return -1;
    menu->rect = rect;
    menu->look = look;
    menu->type = type;
    menu->previous = std::move(menus.current);
    menus.current = std::move(menu);
    return 1;
}

int addMenuItem(std::uint8_t x, std::uint8_t y, std::string_view text, std::uint8_t id, bool inactive,
                MenuAction action, std::string_view spoken) {
    if (!menus.current) return -1;
    MarkedText drawn = readHotkeyMark(localText(text));
    MenuItem item{.text = std::move(drawn.text),
                  .spoken = std::string(spoken.empty() ? text : spoken),
                  .action = action,
                  .inactive = inactive,
                  .x = x,
                  .y = y,
                  .id = id};
    if (drawn.hotkeyAt) {
        item.hotkeyAt = *drawn.hotkeyAt;
        item.hotkey = static_cast<std::uint8_t>(item.text[item.hotkeyAt]);
    }
    menus.current->items.push_back(std::move(item));
    return 1;
}

void setMenuColours(const MenuColours& colours) {
    if (!menus.current) return;
    menus.current->colours = colours;
}

void nameMenu(std::string_view screenName, Words title) {
    if (!menus.current) return;
    menus.current->screenName = screenName;
    menus.current->title = std::move(title);
}

void runMenu() {
    if (!menus.current) return;
    const Menu& menu = *menus.current;
    const bool ownWindow = menu.type != MenuType::horizontal;
    // Ends the menu: its window closes and the menu before it becomes current.
    auto finish = [ownWindow]() {
        if (ownWindow) closeWindow();
        std::unique_ptr<Menu> finished = std::move(menus.current);
        menus.current = std::move(finished->previous);
    };
    if (ownWindow) {
        openWindow(menu.rect, menu.look);
    }
    if (menu.items.empty()) {
        finish();
        return;
    }
    for (const MenuItem& item : menu.items) drawUnselected(menu, item, false);
    const std::optional<std::size_t> chosen = chooseItem(menu);
    if (!chosen) {
        finish();
        return;
    }
    menus.lastChosen = menu.items[*chosen];
    finish();
    if (menus.lastChosen.action != nullptr) menus.lastChosen.action();
}

const MenuItem& lastChosenItem() { return menus.lastChosen; }

void resetMenus() {
    while (menus.current) menus.current = std::move(menus.current->previous);
    menus = Menus{};
}

}  // namespace screen
