#pragma once
// Names of parameterised test cases, made from what each case is about, so
// that ctest and failure reports name the case and stay the same from build
// to build.

#include <cctype>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace testing_support {

// "dead key, e: acute" -> "dead_key_e_acute": letters and digits kept, every
// other run of characters one underscore.
inline std::string caseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// "vga_colour", "ega_mono", ...
inline std::string adapterCaseName(platform::Adapter adapter, bool mono) {
    const char* const names[] = {"vga", "mcga", "ega", "cga"};
    return std::string(names[static_cast<int>(adapter)]) + (mono ? "_mono" : "_colour");
}

}  // namespace testing_support
