/*
 * Parses PO text line by line into a PoResult. A Pending record collects one entry's context,
 * msgid and msgstr as keywords and quoted continuation lines arrive, and the finish lambda files
 * that entry when a blank line, a comment, a new entry or the end of text closes it. The entry
 * with an empty msgid and context is the header, and headerField keeps only its Language. Fuzzy or
 * empty translations are counted rather than stored, and plural entries are an error. The first
 * error stops reading and is returned with its line number.
 */
#include "tools/po_file.h"

#include <cstddef>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace tools {

namespace {

// A quoted PO string's contents with its escapes resolved; nothing when the
// quoting or an escape is broken.
std::optional<std::string> unquote(std::string_view quoted) {
    // At least the two quotes are required, so a bare pair of quotes gives an empty string and a
    // lone quote fails.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    std::string out;
    // Only the characters between the quotes are walked, because i + 1 < size keeps the closing
    // quote out of the loop.
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        const char c = quoted[i];
        // An unescaped quote inside means a second string on the same line, which is rejected.
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // The escaped character must also lie before the closing quote; otherwise a backslash just
        // before the end would swallow the closing quote.
        if (++i + 1 >= quoted.size()) return std::nullopt;
        switch (quoted[i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            // Only the four escapes above are accepted, and any other escape fails the whole
            // string.
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Trailing carriage returns are dropped along with spaces and tabs, so CRLF text reads like LF
// text; at the front, only spaces and tabs are stripped.
std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

// The entry being read: which of its strings a continuation line adds to.
struct Pending {
    // field names the string that the next quoted line is appended to; plural text is collected
    // nowhere.
    enum class Field { none, context, original, plural, translation };
    Field field = Field::none;
    PoEntry entry;
    // Set by a "#," flag line, while plural is set by msgid_plural. Without hasOriginal, finish
    // discards the record.
    bool fuzzy = false;
    bool plural = false;
    bool hasOriginal = false;
};

// Returns the trimmed text after "name:" on the first matching header line, or an empty string.
// The colon must follow the name directly, so "Language-Team:" does not match "Language".
std::string headerField(const std::string& header, std::string_view name) {
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ':') {
            return std::string(trimmed(std::string_view(line).substr(name.size() + 1)));
        }
    }
    return {};
}

}  // namespace

PoResult readPoFile(const std::string& text) {
    PoResult result;
    Pending pending;
    bool headerSeen = false;
    // Files the pending entry and always resets it. An error text is returned only for a plural
    // entry, and a record without a msgid, such as one holding only a fuzzy flag, is simply
    // cleared.
    const auto finish = [&]() -> std::string {
        if (pending.hasOriginal) {
            PoEntry& entry = pending.entry;
            if (entry.original.empty() && entry.context.empty()) {
                result.file.language = headerField(entry.translation, "Language");
                headerSeen = true;
            } else if (pending.plural) {
                return std::to_string(entry.line) + ": plural forms are not used by this program";
            } else if (pending.fuzzy || entry.translation.empty()) {
                ++result.file.untranslated;
            } else {
                result.file.entries.push_back(entry);
            }
        }
        pending = {};
        return {};
    };

    std::istringstream lines(text);
    int number = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++number;
        const std::string_view line = trimmed(raw);
        // failWith stores the message and returns a copy of the result so far; fail prefixes the
        // line number, giving for example "12: a broken string".
        const auto failWith = [&](std::string error) {
            result.error = std::move(error);
            return result;
        };
        const auto fail = [&](std::string_view what) {
            return failWith(std::to_string(number) + ": " + std::string(what));
        };
        if (line.empty()) {
            // A blank line may end an entry only once its msgstr has begun.
            if (pending.hasOriginal && pending.field != Pending::Field::translation) {
                return fail("an entry without its msgstr");
            }
            if (std::string error = finish(); !error.empty()) return failWith(error);
            continue;
        }
        // Obsolete lines are skipped before the entry-boundary check, so they never close the
        // pending entry.
        if (line.starts_with("#~")) continue;  // an obsolete entry
        // A comment or a new entry's first keyword ends the entry before it.
        const bool startsEntry = line.front() == '#' || line.starts_with("msgctxt ") ||
                                 (line.starts_with("msgid ") && pending.field != Pending::Field::context);
        // A msgid right after msgctxt is not counted as a start because it belongs to the same
        // entry; any other start closes the pending entry, which must already have reached its
        // msgstr.
        if (startsEntry && pending.hasOriginal) {
            if (pending.field != Pending::Field::translation) return fail("an entry without its msgstr");
            if (std::string error = finish(); !error.empty()) return failWith(error);
        }
        if (line.starts_with("#,")) {
            // Flags accumulate, so a later "#," line cannot clear an earlier fuzzy flag.
            pending.fuzzy = pending.fuzzy || line.find("fuzzy") != std::string_view::npos;
            continue;
        }
        if (line.front() == '#') continue;
        if (line.front() == '"') {
            const auto value = unquote(line);
            if (!value) return fail("a broken string");
            switch (pending.field) {
                case Pending::Field::context:
                    pending.entry.context += *value;
                    break;
                case Pending::Field::original:
                    pending.entry.original += *value;
                    break;
                // Plural text is dropped because finish rejects the entry anyway.
                case Pending::Field::plural:
                    break;
                case Pending::Field::translation:
                    pending.entry.translation += *value;
                    break;
                case Pending::Field::none:
                    return fail("a string outside an entry");
            }
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string_view keyword = line.substr(0, space);
        // A keyword with no space, or whose rest is not exactly one quoted string, yields no
        // value.
        const auto value = space == std::string_view::npos ? std::nullopt : unquote(trimmed(line.substr(space)));
        if (!value) return fail("a keyword without its string");
        if (keyword == "msgctxt") {
            pending.entry.context = *value;
            pending.field = Pending::Field::context;
        } else if (keyword == "msgid") {
            pending.entry.original = *value;
            pending.entry.line = number;
            pending.hasOriginal = true;
            pending.field = Pending::Field::original;
        } else if (keyword == "msgid_plural" && pending.hasOriginal) {
            pending.plural = true;
            pending.field = Pending::Field::plural;
        } else if ((keyword == "msgstr" || keyword.starts_with("msgstr[")) && pending.hasOriginal) {
            pending.entry.translation = *value;
            pending.field = Pending::Field::translation;
        } else {
            return fail("an unknown keyword or a string out of place");
        }
    }
    // At the end of the text, an open entry still needs its msgstr, and the error names the last
    // line read.
    if (pending.hasOriginal && pending.field != Pending::Field::translation) {
        result.error = std::to_string(number) + ": an entry without its msgstr";
        return result;
    }
    if (std::string error = finish(); !error.empty()) {
        result.error = error;
        return result;
    }
    if (!headerSeen || result.file.language.empty()) result.error = "1: no header with the catalogue's Language";
    return result;
}

}  // namespace tools
