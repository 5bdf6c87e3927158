/*
 * Replaces each numbered place, {1} to {9}, with the value in that position, in one left-to-right
 * scan, and copies every other character unchanged.
 */
#include "screen/text_places.h"

#include <cstddef>

namespace screen {

std::string filledIn(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A place: a digit 1..9 in braces.
        if (text[at] == '{' && at + 2 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9' &&
            text[at + 2] == '}') {
            const auto place = static_cast<std::size_t>(text[at + 1] - '1');
            // With the values ("caffeine", "60", "179"), "{1}, {2} of {3}" becomes "caffeine, 60
            // of 179". A {3} given only two values adds nothing, while "{0}" and "{10}" fail the
            // digit test and are copied as they stand.
            if (place < values.size()) filled += values.begin()[place];
            // Steps over the digit and the closing brace; the loop's own ++at then steps past the
            // opening one.
            at += 2;
            continue;
        }
        filled += text[at];
    }
    return filled;
}

}  // namespace screen
