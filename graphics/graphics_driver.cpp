#include "graphics/graphics_driver.h"

#include "platform/machine.h"

namespace graphics {

bool registerGraphicsDriver() { return platform::machineConfig().hasDisplay; }

}  // namespace graphics
