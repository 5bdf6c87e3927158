#include "graphics/graphics_system.h"

#include <algorithm>

#include "graphics/describe.h"
#include "graphics/graphics_state.h"
#include "language/language.h"
#include "platform/graphics_screen.h"
#include "platform/machine.h"

namespace graphics {

namespace detail {

GraphicsState state;

bool requireStarted() {
    if (state.started) return true;
    state.lastError = GraphicsError::notInitialised;
    return false;
}

void recordError(GraphicsError error) { state.lastError = error; }

std::uint8_t shownColour(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

void paint(int x, int y, std::uint8_t shown) {
    const Viewport& view = state.viewport;
    if (view.clipping == Clipping::on && (x < 0 || y < 0 || x > view.right - view.left || y > view.bottom - view.top))
        return;
    platform::putPixel(view.left + x, view.top + y, shown);  // the platform drops what is off the screen
}

void paintRectangle(int x1, int y1, int x2, int y2, std::uint8_t shown) {
    const Viewport& view = state.viewport;
    int left = std::min(x1, x2), right = std::max(x1, x2), top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (view.clipping == Clipping::on) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, view.right - view.left);
        bottom = std::min(bottom, view.bottom - view.top);
    }
    platform::fillRectangle(view.left + left, view.top + top, view.left + right, view.top + bottom, shown);
}

int screenX(int x) { return state.viewport.left + x; }
int screenY(int y) { return state.viewport.top + y; }

}  // namespace detail

namespace {

using detail::state;

Driver detectedDriver() {
    if (!platform::machineConfig().hasDisplay) return Driver::none;
    switch (platform::machineConfig().adapter) {
        case platform::Adapter::vga:
            return Driver::vga;
        case platform::Adapter::mcga:
            return Driver::mcga;
        case platform::Adapter::ega:
            return Driver::ega;
        case platform::Adapter::cga:
            return Driver::cga;
    }
    return Driver::none;
}

StartResult failedStart(Driver driver, GraphicsError error) {
    state.lastError = error;
    return {driver, error};
}

}  // namespace

StartResult startGraphics(DriverRequest request) {
    // Without the built-in driver the library would look for a driver file,
    // and there is none.
    if (!state.driverRegistered) return failedStart(Driver::none, GraphicsError::driverMissing);
    const Driver found = detectedDriver();
    if (found == Driver::none) return failedStart(Driver::none, GraphicsError::notDetected);
    if (found != Driver::vga) {
        // Detection names the adapter it found, but only VGA's 640x480 mode
        // is held here; a request for VGA itself finds no VGA at all.
        if (request == DriverRequest::detect) return failedStart(found, GraphicsError::invalidMode);
        return failedStart(Driver::none, GraphicsError::notDetected);
    }
    const bool registered = state.driverRegistered;
    state = detail::GraphicsState{};
    state.driverRegistered = registered;
    state.started = true;
    platform::enterGraphics();
    detail::describeInit();
    return {Driver::vga, GraphicsError::none};
}

void closeGraphics() {
    if (!state.started) return;
    state.started = false;
    platform::leaveGraphics();
}

bool graphicsStarted() { return state.started; }

GraphicsError graphicsError() {
    const GraphicsError error = state.lastError;
    state.lastError = GraphicsError::none;
    return error;
}

// Each text is a literal, marked for the catalogues: its data ends in a zero.
const char* errorMessage(GraphicsError error) {
    switch (error) {
        case GraphicsError::none:
            // TRANSLATORS: a graphics error, written on standard output as the program ends.
            return language::noop("No error").data();
        case GraphicsError::notInitialised:
            // TRANSLATORS: a graphics error, written on standard output as the program ends.
            return language::noop("Graphics not started").data();
        case GraphicsError::notDetected:
            // TRANSLATORS: a graphics error, written on standard output as the program ends.
            return language::noop("No graphics adapter found").data();
        case GraphicsError::driverMissing:
            // TRANSLATORS: a graphics error, written on standard output as the program ends.
            return language::noop("Graphics driver not available").data();
        case GraphicsError::invalidMode:
            // TRANSLATORS: a graphics error, written on standard output as the program ends.
            return language::noop("Graphics mode not supported by the adapter").data();
        case GraphicsError::invalidParameter:
            // TRANSLATORS: a graphics error, written on standard output as the program ends.
            return language::noop("Invalid graphics parameter").data();
        case GraphicsError::invalidFontSize:
            // TRANSLATORS: a graphics error, written on standard output as the program ends.
            return language::noop("Invalid text magnification").data();
    }
    // TRANSLATORS: a graphics error, written on standard output as the program ends.
    return language::noop("Unknown graphics error").data();
}

int highestColour() { return 15; }
int maxX() { return platform::graphicsWidth - 1; }
int maxY() { return platform::graphicsHeight - 1; }

void clearScreen() {
    if (!detail::requireStarted()) return;
    platform::fillScreen(0);
}

void resetGraphics() { state = detail::GraphicsState{}; }

}  // namespace graphics
