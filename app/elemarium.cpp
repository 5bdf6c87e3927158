#include "app/elemarium.h"

#include <cstdio>
#include <string_view>

#include "platform/graphics_screen.h"
#include "platform/graphics_trace.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/text_console.h"

namespace app {

namespace {

// Until the shell exists, the program shows a placeholder screen that
// reports every key entry it reads, so that the hosts can be tried end to end.

void writeText(int column, int row, std::uint8_t attribute, std::string_view text) {
    for (const char c : text) {
        platform::writeCell({column++, row}, {static_cast<std::uint8_t>(c), attribute});
    }
}

void drawPlaceholder() {
    for (int row = 0; row < platform::textRows; ++row) {
        for (int column = 0; column < platform::textColumns; ++column) {
            platform::writeCell({column, row}, {0xB0, 0x07});
        }
    }
    writeText(30, 2, 0x1F, "   Elemarium 2.0   ");
    writeText(0, 24, 0x30, " Esc ends the program, G shows the graphics screen; other keys are echoed.      ");
}

void echoKey(int line, platform::KeyEntry entry) {
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), " key %3u  character %3u  scan 0x%02X ", line, entry.character,
                  entry.scan);
    writeText(20, 5 + line % 16, 0x70, text.data());
}

void showGraphicsSample() {
    platform::enterGraphics();
    platform::traceInit();
    for (int y = 100; y <= 379; ++y) {
        for (int x = 120; x <= 519; ++x) platform::putPixel(x, y, 2);
    }
    platform::traceBar(120, 100, 519, 379, 2);
    platform::readKey();
    platform::leaveGraphics();
}

}  // namespace

void runElemarium() {
    platform::setCursorShape(platform::CursorShape::hidden);
    drawPlaceholder();
    for (int line = 0;; ++line) {
        const platform::KeyEntry entry = platform::readKey();
        if (entry.character == 27) platform::endProgram(0);
        if (entry.character == 'g' || entry.character == 'G') {
            showGraphicsSample();
            platform::setCursorShape(platform::CursorShape::hidden);
            drawPlaceholder();
            continue;
        }
        echoKey(line, entry);
    }
}

}  // namespace app
