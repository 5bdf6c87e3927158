#include "app/info_box.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "language/language.h"
#include "screen/display_flags.h"
#include "screen/local_text.h"
#include "screen/message_box.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace app {

namespace {

struct InfoLine {
    std::uint8_t y;
    std::uint8_t attribute;
    std::string_view text;
    std::size_t width;  // the cells its colour covers, blanks after the English text included
};

// clang-format off
constexpr InfoLine infoLines[] = {
    // TRANSLATORS: a line of the information box: at most 32 cells; the blanks before it centre it in the box.
    {0, 0x1F, language::noop("    Electronic encyclopedia"), 29},
    // TRANSLATORS: a line of the information box: at most 32 cells; the blanks before it centre it in the box.
    {1, 0x1F, language::noop("     of organic substances"), 28},
    // TRANSLATORS: a line of the information box: at most 32 cells; the blanks before it centre it in the box.
    {2, 0x1F, language::noop("       and periodic table"), 26},
    // TRANSLATORS: the name and version in the information box: at most 32 cells, centred by the blanks before it.
    {4, 0x1A, language::noop("          Elemarium 2.0"), 27},  // light green on blue
};
// clang-format on

}  // namespace

int showInfoBox() {
    screen::openWindow({23, 9, 57, 17}, {.interiorAttribute = 0x10,
                                         .frameStyle = screen::windowFrameStyle(),
                                         .frameAttribute = 0x1F,
                                         .shadow = true,
                                         .shadowAttribute = screen::messageShadowAttribute});
    std::array<std::string, std::size(infoLines)> texts;
    std::array<screen::BoxLine, std::size(infoLines)> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const InfoLine& line = infoLines[i];
        texts[i] = screen::paddedTo(screen::localText(line.text), line.width);
        lines[i] = {1, line.y, line.attribute, texts[i].c_str()};
    }
    for (const screen::BoxLine& line : lines) screen::writeAt(line.x, line.y, line.attribute, line.text);
    screen::closeOnKey([&lines] { return screen::spokenLines(lines); });
    return 1;
}

}  // namespace app
