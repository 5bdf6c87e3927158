#pragma once
// The places a catalogue text holds for what the program puts in: a printf
// conversion ("%s", "%-20s") or a numbered or named place ("{1}",
// "{arrows}"). The test tools read texts around them.

#include <cstddef>
#include <string_view>

namespace testing_support {

// The length of the place that starts at `at` of `text`; 0 where none does.
inline std::size_t placeLength(std::string_view text, std::size_t at) {
    const auto pastAllOf = [&](std::size_t end, std::string_view set) {
        while (end < text.size() && set.find(text[end]) != std::string_view::npos) ++end;
        return end;
    };
    if (at >= text.size()) return 0;
    if (text[at] == '%') {
        const std::size_t end = pastAllOf(at + 1, "-+ #0123456789");
        const bool converts = end < text.size() && std::string_view("sdiuc").find(text[end]) != std::string_view::npos;
        return converts ? end + 1 - at : 0;
    }
    if (text[at] == '{') {
        const std::size_t end = pastAllOf(at + 1, "0123456789abcdefghijklmnopqrstuvwxyz");
        return end > at + 1 && end < text.size() && text[end] == '}' ? end + 1 - at : 0;
    }
    return 0;
}

}  // namespace testing_support
