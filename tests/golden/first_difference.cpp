#include "tests/golden/first_difference.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace golden {

namespace {

constexpr std::size_t shownLines = 8;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Up to shownLines lines from `first` to before `end`, each marked.
std::string excerpt(const std::vector<std::string>& lines, std::size_t first, std::size_t end, char mark) {
    std::string text;
    for (std::size_t i = first; i < end && i < first + shownLines; ++i) text += std::string(1, mark) + lines[i] + "\n";
    if (end > first + shownLines) text += "  ... " + std::to_string(end - first - shownLines) + " more\n";
    if (end == first) text += std::string(1, mark) + "(nothing)\n";
    return text;
}

}  // namespace

std::string describeFirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return "";
    const std::vector<std::string> want = linesOf(expected);
    const std::vector<std::string> got = linesOf(actual);
    // The first line that differs, and the end of the differing stretch on
    // each side once the common tail is set aside.
    std::size_t first = 0;
    while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;
    std::size_t wantEnd = want.size();
    std::size_t gotEnd = got.size();
    while (wantEnd > first && gotEnd > first && want[wantEnd - 1] == got[gotEnd - 1]) {
        --wantEnd;
        --gotEnd;
    }
    // The section heading ("-- ...") above the first difference, counted from 1.
    std::string section = "the heading";
    std::size_t sectionLine = 0;
    for (std::size_t i = 0; i < first && i < want.size(); ++i) {
        if (want[i].rfind("-- ", 0) == 0) {
            section = "\"" + want[i] + "\"";
            sectionLine = i + 1;
        }
    }
    std::ostringstream report;
    report << "first difference at line " << first + 1 << ", line " << first + 1 - sectionLine << " of " << section
           << "\n"
           << excerpt(want, first, wantEnd, '-') << excerpt(got, first, gotEnd, '+');
    if (want.size() == got.size() && expected.size() != actual.size() && first == want.size()) {
        report << "(the texts differ only in their line ends)\n";
    }
    return report.str();
}

}  // namespace golden
