#pragma once
// The 16 colours of the PC's colour numbers as 0xRRGGBB, written out by hand.

#include <array>
#include <cstdint>

namespace testing_support {

// clang-format off
inline constexpr std::array<std::uint32_t, 16> standardColours{
    0x000000,  // 0 black
    0x0000AA,  // 1 blue
    0x00AA00,  // 2 green
    0x00AAAA,  // 3 cyan
    0xAA0000,  // 4 red
    0xAA00AA,  // 5 magenta
    0xAA5500,  // 6 brown
    0xAAAAAA,  // 7 light grey
    0x555555,  // 8 dark grey
    0x5555FF,  // 9 light blue
    0x55FF55,  // 10 light green
    0x55FFFF,  // 11 light cyan
    0xFF5555,  // 12 light red
    0xFF55FF,  // 13 light magenta
    0xFFFF55,  // 14 yellow
    0xFFFFFF,  // 15 white
};
// clang-format on

}  // namespace testing_support
