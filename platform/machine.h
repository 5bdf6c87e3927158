#pragma once
// The virtual PC as a whole: which hardware it reports, and the one call that
// starts it afresh with a host attached.

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class Host;

// The display adapter the virtual PC reports to the program's queries.
enum class Adapter : std::uint8_t { vga, mcga, ega, cga };

struct MachineConfig {
    Adapter adapter = Adapter::vga;
    bool monoDisplay = false;  // a monochrome display: the PC starts in text mode 7
    bool hasDisplay = true;    // false where the host could get no display at all
};

// Resets every part of the virtual PC (screen, keyboard, files, hooks) to the
// state of a freshly booted machine and attaches the host that runs it.
// The program's own command-line arguments are kept for arguments().
void startMachine(const MachineConfig& config, Host& host, std::span<const std::string> programArguments = {});

const MachineConfig& machineConfig();
Host& host();

}  // namespace platform
