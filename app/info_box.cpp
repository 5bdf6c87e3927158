#include "app/info_box.h"

#include "screen/display_flags.h"
#include "screen/message_box.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace app {

namespace {

// clang-format off
constexpr screen::BoxLine infoLines[] = {
    {1, 0, 0x1F, "    Electronic encyclopedia  "},
    {1, 1, 0x1F, "     of organic substances  "},
    {1, 2, 0x1F, "       and periodic table "},
    {1, 4, 0x1A, "          Elemarium 2.0    "},  // light green on blue
};
// clang-format on

}  // namespace

int showInfoBox() {
    screen::openWindow({23, 9, 57, 17}, {.interiorAttribute = 0x10,
                                         .frameStyle = screen::windowFrameStyle(),
                                         .frameAttribute = 0x1F,
                                         .shadow = true,
                                         .shadowAttribute = screen::messageShadowAttribute});
    for (const screen::BoxLine& line : infoLines) screen::writeAt(line.x, line.y, line.attribute, line.text);
    screen::closeOnKey([] { return screen::spokenLines(infoLines); });
    return 1;
}

}  // namespace app
