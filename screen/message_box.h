#pragma once
// The program's short messages: modal boxes over whatever is on the screen,
// closed by a key. Each box's texts belong to the module that shows it; the
// look of a warning and the way every box ends are kept here.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "screen/announce.h"

namespace screen {

// A line of a box: its window-relative position, attribute and text, drawn
// as it stands (the screen's code page: a program text in the language in
// use comes through screen::localText).
struct BoxLine {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t attribute = 0;
    const char* text = "";
};

// A red warning box with its grey "Warning !" title bar, from (22, 10) to
// (58, bottom); the title and the prompt under it in the language in use.
struct WarningBox {
    std::uint8_t bottom = 0;
    std::span<const BoxLine> lines;
};
void showWarning(const WarningBox& box);

// The shadow under every message box.
constexpr std::uint8_t messageShadowAttribute = 0x08;

// The press-any-key prompt on the status line, in the language in use.
void showPressAnyKey();
// How every message box ends: it is announced (screen/announce.h) with its
// words and that a key closes it, as the screen named screenName if it is
// one ("Element description"); the prompt, a key, the box closed.
void closeOnKey(const Words& words, std::string_view screenName = {});

// A box's lines, read out in order.
std::string spokenLines(std::span<const BoxLine> lines);

}  // namespace screen
