/*
 * Starts graphics and ends the program on failure: startGraphicsOrEnd checks the driver first and
 * the error second, and endWithGraphicsError writes the translated message and exits with status
 * 1.
 */
#include "screen/graphics_start.h"

#include <string>

#include "language/language.h"
#include "platform/process.h"
#include "screen/text_screens.h"

namespace screen {

namespace {

// None of the graphics failures is a success.
constexpr int graphicsFailureStatus = 1;

}  // namespace

void startGraphicsOrEnd(graphics::DriverRequest request, const GraphicsStartMessages& messages) {
    const graphics::StartResult started = graphics::startGraphics(request);
    // Any driver but VGA ends here, after closing what was started and before the error is read.
    if (started.driver != graphics::Driver::vga) {
        graphics::closeGraphics();
        platform::writeStandardOutput(language::tr(messages.notVga));
        exitProgram(graphicsFailureStatus);
    }
    const graphics::GraphicsError error = graphics::graphicsError();
    if (error != graphics::GraphicsError::none) endWithGraphicsError(messages.errorPrefix, error);
}

void endWithGraphicsError(const char* errorPrefix, graphics::GraphicsError error) {
    std::string message(language::tr(errorPrefix));
    message.append(language::tr(graphics::errorMessage(error))).append("\n");
    platform::writeStandardOutput(message);
    exitProgram(graphicsFailureStatus);
}

}  // namespace screen
