/*
 * Answers the video services' identification queries from the machine configuration's adapter and
 * monochrome flag alone, keeping no state of its own.
 */
#include "platform/video_bios.h"

#include "platform/machine.h"

namespace platform {

// What each adapter answers, as the video BIOS of that hardware would.
std::optional<std::uint8_t> displayCombinationCode() {
    const bool mono = machineConfig().monoDisplay;
    switch (machineConfig().adapter) {
        case Adapter::vga:
            // The monochrome flag picks the first code of each adapter's pair.
            return mono ? 7 : 8;
        case Adapter::mcga:
            return mono ? 11 : 12;
        case Adapter::ega:
        case Adapter::cga:
            return std::nullopt;
    }
    // Reached only for an adapter value outside the named ones.
    return std::nullopt;
}

bool videoAddressingSupported() { return machineConfig().adapter == Adapter::vga; }

std::optional<EgaInformation> egaInformation() {
    switch (machineConfig().adapter) {
        case Adapter::vga:
        case Adapter::ega:
            // VGA answers the EGA query too, with the same 256 KB.
            return EgaInformation{machineConfig().monoDisplay, 256};
        case Adapter::mcga:
        case Adapter::cga:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace platform
