#include "screen/message_box.h"

#include "screen/display_flags.h"
#include "screen/key_reading.h"
#include "screen/text_output.h"
#include "screen/text_window.h"

namespace screen {

namespace {

constexpr const char* warningTitle = "              Warning !              ";

}  // namespace

void showWarning(const WarningBox& box) {
    openWindow({22, 10, 58, box.bottom}, {.interiorAttribute = 0x40,
                                          .frameStyle = windowFrameStyle(),
                                          .frameAttribute = 0x4E,
                                          .shadow = true,
                                          .shadowAttribute = messageShadowAttribute});
    fillWindow(' ', 0x4E);
    writeTitle(1, 0, 0x70, warningTitle);
    for (const BoxLine& line : box.lines) writeAt(line.x, line.y, line.attribute, line.text);
    closeOnKey();
}

void showPressAnyKey() {
    setStatusLine(" Please press any key to continue.                                              ");
}

void closeOnKey() {
    showPressAnyKey();
    waitKey();
    closeWindow();
}

}  // namespace screen
