#include "host/pictures/paper.h"

namespace pictures {

namespace {

constexpr std::uint32_t white = 0xFFFFFF;

// The ink each of the 16 standard colours prints in: the bright colours as
// their dark halves, white and the greys as black and dark grey.
struct Ink {
    std::uint32_t shown;
    std::uint32_t printed;
};
// clang-format off
constexpr std::array<Ink, 16> inks{{
    {0x000000, 0x000000},  // black
    {0x0000AA, 0x0000AA},  // blue
    {0x00AA00, 0x00AA00},  // green
    {0x00AAAA, 0x00AAAA},  // cyan
    {0xAA0000, 0xAA0000},  // red
    {0xAA00AA, 0xAA00AA},  // magenta
    {0xAA5500, 0xAA5500},  // brown
    {0xAAAAAA, 0x555555},  // light grey: dark grey
    {0x555555, 0x555555},  // dark grey
    {0x5555FF, 0x0000AA},  // light blue: blue
    {0x55FF55, 0x00AA00},  // light green: green
    {0x55FFFF, 0x00AAAA},  // light cyan: cyan
    {0xFF5555, 0xAA0000},  // light red: red
    {0xFF55FF, 0xAA00AA},  // light magenta: magenta
    {0xFFFF55, 0xAA5500},  // yellow: brown
    {0xFFFFFF, 0x000000},  // white: black
}};
// clang-format on

std::uint32_t printedInk(std::uint32_t shown) {
    for (const Ink& ink : inks) {
        if (ink.shown == shown) return ink.printed;
    }
    return 0x000000;
}

}  // namespace

Palette onPaper(const Palette& shown) {
    Palette printed{};
    for (std::size_t value = 0; value < shown.size(); ++value)
        printed[value] = shown[value] == shown[0] ? white : printedInk(shown[value]);
    return printed;
}

}  // namespace pictures
