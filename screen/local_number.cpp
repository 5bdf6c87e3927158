#include "screen/local_number.h"

#include "language/language.h"

namespace screen {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string localNumber(std::string_view text) {
    // TRANSLATORS: the decimal sign in the values of the element box and the
    // table's legend, as in 55.845: a full stop, or a comma where the
    // language writes a decimal comma.
    const std::string_view sign = language::tr("number", ".");
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool decimalPoint =
            text[at] == '.' && at > 0 && at + 1 < text.size() && isDigit(text[at - 1]) && isDigit(text[at + 1]);
        if (decimalPoint) {
            out += sign;
        } else {
            out += text[at];
        }
    }
    return out;
}

}  // namespace screen
