#include "tests/golden/first_difference.h"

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

// Where line i (from 0) lies: its number, and its place in the section
// below the nearest heading ("-- ...") above it.
std::string placeOf(const std::vector<std::string>& lines, std::size_t i) {
    std::string section = "the heading";
    std::size_t sectionLine = 0;  // the heading's line number, 0 for none
    for (std::size_t j = 0; j < i && j < lines.size(); ++j) {
        if (lines[j].rfind("-- ", 0) == 0) {
            section = "\"" + lines[j] + "\"";
            sectionLine = j + 1;
        }
    }
    return "line " + std::to_string(i + 1) + " (line " + std::to_string(i + 1 - sectionLine) + " of " + section + ")";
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
    std::ostringstream report;
    if (first == want.size() && first == got.size()) {
        report << "the lines are the same; the texts differ in their line ends\n";
    } else if (wantEnd - first == gotEnd - first) {
        // As many lines on each side (a grid or a trace line changed): each
        // line that differs, with its place.
        std::size_t differing = 0;
        for (std::size_t i = first; i < wantEnd; ++i) {
            if (want[i] == got[i]) continue;
            if (++differing > shownLines) continue;
            report << placeOf(want, i) << ":\n-" << want[i] << "\n+" << got[i] << "\n";
        }
        if (differing > shownLines) report << "... " << differing - shownLines << " more lines differ\n";
    } else {
        report << "from " << placeOf(want, first) << ":\n"
               << excerpt(want, first, wantEnd, '-') << excerpt(got, first, gotEnd, '+');
    }
    return report.str();
}

}  // namespace golden
