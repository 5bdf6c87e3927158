#include "screen/graphics_start.h"

#include <array>
#include <cstdio>

#include "platform/process.h"
#include "screen/text_screens.h"

namespace screen {

namespace {

// None of the graphics failures is a success.
constexpr int graphicsFailureStatus = 1;

}  // namespace

void startGraphicsOrEnd(graphics::DriverRequest request, const GraphicsStartMessages& messages) {
    const graphics::StartResult started = graphics::startGraphics(request);
    if (started.driver != graphics::Driver::vga) {
        graphics::closeGraphics();
        platform::writeStandardOutput(messages.notVga);
        exitProgram(graphicsFailureStatus);
    }
    const graphics::GraphicsError error = graphics::graphicsError();
    if (error != graphics::GraphicsError::none) endWithGraphicsError(messages.errorPrefix, error);
}

void endWithGraphicsError(const char* errorPrefix, graphics::GraphicsError error) {
    std::array<char, 128> message{};
    std::snprintf(message.data(), message.size(), "%s%s\n", errorPrefix, graphics::errorMessage(error));
    platform::writeStandardOutput(message.data());
    exitProgram(graphicsFailureStatus);
}

}  // namespace screen
