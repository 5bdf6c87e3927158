#include "screen/glyph_adapter_class.h"

#include <optional>

#include "platform/video_bios.h"

namespace screen {

int glyphHeight(AdapterClass adapterClass) {
    switch (adapterClass) {
        case AdapterClass::none:
            return 0;
        case AdapterClass::egaClass:
            return 14;
        case AdapterClass::vgaClass:
            return 16;
    }
    return 0;
}

AdapterClass adapterClassOfCombination(std::uint8_t code, AdapterClass before) {
    switch (code) {
        case 2:  // CGA
            return AdapterClass::none;
        case 4:  // EGA, colour display
        case 5:  // EGA, monochrome display
            return AdapterClass::egaClass;
        case 6:   // PGA
        case 7:   // VGA, monochrome analogue display
        case 8:   // VGA, colour analogue display
        case 11:  // MCGA, monochrome analogue display
        case 12:  // MCGA, colour analogue display
            return AdapterClass::vgaClass;
        default:  // no display, MDA, reserved and unknown codes say nothing new
            return before;
    }
}

AdapterClass detectAdapterClass(AdapterClass before) {
    if (const std::optional<std::uint8_t> code = platform::displayCombinationCode()) {
        return adapterClassOfCombination(*code, before);
    }
    if (platform::videoAddressingSupported()) return AdapterClass::vgaClass;
    if (platform::egaInformation()) return AdapterClass::egaClass;
    return AdapterClass::none;
}

}  // namespace screen
