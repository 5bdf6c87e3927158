/*
 * Holds the config and the attached host, and startMachine resets every part in a fixed order.
 */
#include "platform/machine.h"

#include "platform/host.h"
#include "platform/machine_parts.h"

namespace platform {

namespace {

struct Machine {
    MachineConfig config;
    Host* host = nullptr;
};

Machine machine;

}  // namespace

void startMachine(const MachineConfig& config, Host& attachedHost, std::span<const std::string> programArguments) {
    // Stored before any reset, because resetTextConsole reads machineConfig() to pick the standard
    // glyph height.
    machine.config = config;
    machine.host = &attachedHost;
    resetDisplay();
    resetTextConsole(config);
    resetGraphicsScreen();
    resetKeyboard();
    resetPointer();
    resetFiles();
    resetProcess(programArguments);
}

const MachineConfig& machineConfig() { return machine.config; }

// The host pointer is null until startMachine runs.
Host& host() { return *machine.host; }

}  // namespace platform
