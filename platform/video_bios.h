#pragma once
// The video services' identification queries, answered as the adapter of the
// machine configuration would answer them.

#include <cstdint>
#include <optional>

namespace platform {

// Display-combination code of the active display (1 MDA, 2 CGA, 4/5 EGA,
// 7/8 VGA, 11/12 MCGA, ...); nullopt where the adapter does not support the
// query (EGA, CGA).
std::optional<std::uint8_t> displayCombinationCode();

// The VGA "enable video addressing" function: true where it answers as
// supported (VGA-class hardware only).
bool videoAddressingSupported();

struct EgaInformation {
    bool monochrome = false;
    int memoryKb = 256;
};
// EGA information; nullopt where no EGA-compatible BIOS answers (CGA, MCGA).
std::optional<EgaInformation> egaInformation();

}  // namespace platform
