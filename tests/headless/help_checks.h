#pragma once
// What a program's --help must be in every language it speaks: lines of at
// most 79 columns, in UTF-8, each ended by a line end; the options the
// English lists, each still at the start of its own line under its own name;
// and, in a translation, each of its parts (blank lines between them)
// translated.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"
#include "language/utf8.h"

namespace help_checks {

inline constexpr std::size_t terminalColumns = 79;

inline std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.push_back(text);
    return parts;
}

// The options that begin the lines of a help ("--data-dir", "-").
inline std::vector<std::string_view> optionsListed(std::string_view help) {
    std::vector<std::string_view> options;
    for (const std::string_view line : split(help, "\n")) {
        if (line.starts_with("  -")) options.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return options;
}

// What is wrong with a help, `english` being the English one; none when it
// is right. `translated`: the help is of a language other than English.
inline std::vector<std::string> problems(std::string_view help, std::string_view english, bool translated) {
    std::vector<std::string> found;
    if (!help.ends_with('\n')) found.emplace_back("the last line has no line end");
    for (const std::string_view line : split(help, "\n")) {
        std::size_t columns = 0;
        for (std::size_t at = 0; at < line.size(); ++columns) {
            const std::size_t length = language::decodeUtf8(line, at).length;
            if (length == 0) {
                found.push_back("not UTF-8: " + std::string(line));
                break;
            }
            at += length;
        }
        if (columns > terminalColumns) found.push_back(std::to_string(columns) + " columns: " + std::string(line));
    }
    if (optionsListed(help) != optionsListed(english))
        found.emplace_back("the options listed are not the English ones");
    const std::vector<std::string_view> parts = split(help, "\n\n");
    const std::vector<std::string_view> englishParts = split(english, "\n\n");
    if (parts.size() != englishParts.size()) found.emplace_back("not the English help's parts");
    for (std::size_t i = 0; translated && i < parts.size() && i < englishParts.size(); ++i) {
        if (parts[i] == englishParts[i]) found.push_back("not translated: " + std::string(parts[i]));
    }
    return found;
}

// The problems of the help `usage` gives in each language the program
// speaks, each after its language's code; none when all is right. English is
// the language chosen afterwards.
inline std::vector<std::string> problemsInEachLanguage(std::string (*usage)(), std::string_view english) {
    std::vector<std::string> found;
    for (const std::string_view code : language::languageCodes()) {
        if (!language::chooseLanguage(code)) found.push_back(std::string(code) + ": cannot be chosen");
        for (const std::string& problem : problems(usage(), english, code != language::english)) {
            found.push_back(std::string(code) + ": " + problem);
        }
    }
    language::chooseLanguage(language::english);
    return found;
}

}  // namespace help_checks
