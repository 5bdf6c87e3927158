/*
 * Registers the built-in driver by setting a flag in the shared graphics state, refusing when the
 * machine has no display.
 */
#include "graphics/graphics_driver.h"

#include "graphics/graphics_state.h"
#include "platform/machine.h"

namespace graphics {

bool registerGraphicsDriver() {
    if (!platform::machineConfig().hasDisplay) return false;
    detail::state.driverRegistered = true;
    return true;
}

}  // namespace graphics
