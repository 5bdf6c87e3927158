/*
 * Parses the headless host's key script in two passes: tokenize cuts the text into words, keeping
 * a quoted text whole, then parseSteps turns the words into steps, with parsePointer, parseKey and
 * typedCharacter reading pointer words, key names and characters. Both passes stop at the first
 * mistake, leaving its message in KeyScript::error and the byte offset of the offending token,
 * which placeError turns into a line and column.
 */
#include "host/headless/key_script.h"

#include <cctype>
#include <optional>

#include "host/headless/us_keyboard.h"

namespace headless {

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A word of the script and the byte where it begins.
struct Token {
    std::string text;
    std::size_t offset = 0;
};

// Splits the script into tokens at white space; a quoted text is one token
// (quotes kept), with \" and \\ inside it. An unterminated quote sets
// `error` and `errorOffset`.
std::vector<Token> tokenize(std::string_view text, std::string& error, std::size_t& errorOffset) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSpace(text[at])) {
            ++at;
            continue;
        }
        const std::size_t begin = at;
        std::string token;
        // A quote that is the text's last byte opens nothing: it becomes a one-byte word that
        // parseKey reads as the character ".
        if (text[at] == '"' && at + 1 < text.size()) {
            token += '"';
            ++at;
            bool closed = false;
            while (at < text.size()) {
                const char c = text[at++];
                // A backslash keeps whichever byte follows it, not only " and \; a backslash as
                // the last byte is kept as itself and leaves the quote unclosed.
                if (c == '\\' && at < text.size()) {
                    token += text[at++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    token += c;
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                errorOffset = begin;
                // Returning no tokens makes parseKeyScript skip parseSteps.
                return {};
            }
            // The quotes stay on the token so that a quoted "snap" or "[" is text to type, never a
            // keyword.
            token += '"';
        } else {
            while (at < text.size() && !isSpace(text[at])) token += text[at++];
        }
        tokens.push_back({token, begin});
    }
    return tokens;
}

// The line and column (both from 1, a column per UTF-8 character) of a byte.
void placeError(std::string_view text, std::size_t offset, KeyScript& script) {
    script.errorLine = 1;
    script.errorColumn = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++script.errorLine;
            script.errorColumn = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++script.errorColumn;
        }
    }
}

std::optional<KeyStroke> typedCharacter(char c) {
    const std::optional<TypedKey> key = keyForCharacter(c);
    if (!key) return std::nullopt;
    KeyStroke stroke;
    stroke.scan = key->scan;
    stroke.leftShift = key->shift;
    return stroke;
}

// A key token: optional modifier prefixes, then a key name or one character.
std::optional<KeyStroke> parseKey(std::string_view token) {
    KeyStroke modifiers;
    bool prefixed = false;
    for (;;) {
        // Each test wants a byte after the prefix, so a bare Ctrl+ is not stripped and is looked
        // up as a key name, while Ctrl++ holds Ctrl while typing +.
        if (token.size() > 5 && token.starts_with("Ctrl+")) {
            modifiers.ctrl = true;
            token.remove_prefix(5);
        } else if (token.size() > 4 && token.starts_with("Alt+")) {
            modifiers.alt = true;
            token.remove_prefix(4);
        } else if (token.size() > 7 && token.starts_with("LShift+")) {
            modifiers.leftShift = true;
            token.remove_prefix(7);
        } else if (token.size() > 7 && token.starts_with("RShift+")) {
            modifiers.rightShift = true;
            token.remove_prefix(7);
        } else {
            break;
        }
        prefixed = true;
    }
    KeyStroke stroke = modifiers;
    if (token.size() == 1) {
        // After a modifier prefix a letter names its key; Shift is held only when asked for.
        const char c = prefixed ? static_cast<char>(std::tolower(static_cast<unsigned char>(token[0]))) : token[0];
        const std::optional<KeyStroke> typed = typedCharacter(c);
        if (!typed) return std::nullopt;
        stroke.scan = typed->scan;
        // Shift asked for by a prefix stays held even when the character needs none.
        stroke.leftShift = stroke.leftShift || typed->leftShift;
        return stroke;
    }
    const std::optional<std::uint8_t> scan = namedKey(token);
    if (!scan) return std::nullopt;
    stroke.scan = *scan;
    return stroke;
}

struct PointerWord {
    const char* word;
    PointerStroke::Kind kind;
};
constexpr PointerWord clickWords[] = {
    {"click", PointerStroke::Kind::click},
    {"dblclick", PointerStroke::Kind::doubleClick},
    {"rclick", PointerStroke::Kind::rightClick},
};

// A position number: decimal digits only, at most `limit`.
std::optional<int> positionNumber(std::string_view token, int limit) {
    // Three digits at most is enough for 639 and keeps value small; 0639 is refused.
    if (token.empty() || token.size() > 3) return std::nullopt;
    int value = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > limit) return std::nullopt;
    return value;
}

// A pointer token and the words after it that belong to it, from
// tokens[at]; advances `at` past them. None (with `error` set) when the
// words are missing or wrong; none with `error` empty when the token is no
// pointer token at all.
std::optional<PointerStroke> parsePointer(const std::vector<Token>& tokens, std::size_t& at, std::string& error) {
    const std::string& word = tokens[at].text;
    if (word == "wheel") {
        // A missing word after wheel reads as empty and gets the same message as a wrong one.
        const std::string turn = at + 1 < tokens.size() ? tokens[at + 1].text : "";
        if (turn != "up" && turn != "down") {
            error = "wheel needs up or down";
            return std::nullopt;
        }
        at += 2;
        // A wheel's position is left 0,0; deliverPointerStroke turns it at the last click instead.
        return PointerStroke{turn == "up" ? PointerStroke::Kind::wheelUp : PointerStroke::Kind::wheelDown, 0, 0};
    }
    for (const PointerWord& click : clickWords) {
        if (word != click.word) continue;
        const std::optional<int> x =
            at + 1 < tokens.size() ? positionNumber(tokens[at + 1].text, scriptPointerMaxX) : std::nullopt;
        const std::optional<int> y =
            at + 2 < tokens.size() ? positionNumber(tokens[at + 2].text, scriptPointerMaxY) : std::nullopt;
        if (!x || !y) {
            error = word + " needs a position X Y within 0..639 and 0..479";
            return std::nullopt;
        }
        at += 3;
        return PointerStroke{click.kind, *x, *y};
    }
    // No pointer word: at stays put and error stays empty, so parseSteps reads the token as
    // something else.
    return std::nullopt;
}

// The steps of the tokens; on a mistake, `script.error` and the offset of
// the token it is in.
void parseSteps(const std::vector<Token>& tokens, KeyScript& script, std::size_t& errorOffset) {
    std::optional<ScriptStep> group;  // inside [ ... ]
    std::size_t groupOffset = 0;
    auto fail = [&](const Token& token, std::string error) {
        script.error = std::move(error);
        errorOffset = token.offset;
    };
    for (std::size_t at = 0; at < tokens.size();) {
        const Token& where = tokens[at];
        const std::string& token = where.text;
        // parsePointer advances at itself past a pointer word and its numbers; every other branch
        // steps past one token below.
        if (const std::optional<PointerStroke> pointer = parsePointer(tokens, at, script.error)) {
            if (group) return fail(where, "'" + token + "' inside [ ]");
            script.steps.push_back({ScriptStep::Kind::pointer, {}, *pointer});
            continue;
        }
        // parsePointer met a pointer word whose following words were missing or wrong.
        if (!script.error.empty()) return fail(where, script.error);
        ++at;
        if (token == "[") {
            if (group) return fail(where, "nested [");
            // The group's step is a keys step; its strokes gather until ].
            group = ScriptStep{};
            groupOffset = where.offset;
            continue;
        }
        if (token == "]") {
            if (!group) return fail(where, "] without [");
            script.steps.push_back(*group);
            group.reset();
            continue;
        }
        if (token == "snap" || token == "close") {
            if (group) return fail(where, "'" + token + "' inside [ ]");
            script.steps.push_back({token == "snap" ? ScriptStep::Kind::snap : ScriptStep::Kind::close, {}});
            continue;
        }
        std::vector<KeyStroke> strokes;
        if (token.size() >= 2 && token.front() == '"') {
            // The first and last bytes are the quotes: "ab" gives the strokes for a and b, and ""
            // gives none, adding no step.
            for (std::size_t i = 1; i + 1 < token.size(); ++i) {
                const std::optional<KeyStroke> stroke = typedCharacter(token[i]);
                if (!stroke) return fail(where, "cannot type the character in " + token);
                strokes.push_back(*stroke);
            }
        } else {
            const std::optional<KeyStroke> stroke = parseKey(token);
            if (!stroke) return fail(where, "unknown key name: " + token);
            strokes.push_back(*stroke);
        }
        if (group) {
            group->strokes.insert(group->strokes.end(), strokes.begin(), strokes.end());
        } else {
            // Outside a group each stroke is its own step, so "ab" is answered one key per wait;
            // inside, the whole group is one step queued at once.
            for (const KeyStroke& stroke : strokes) script.steps.push_back({ScriptStep::Kind::keys, {stroke}});
        }
    }
    // A group still open at the end is reported at its [.
    if (group) {
        script.error = "[ without ]";
        errorOffset = groupOffset;
    }
}

}  // namespace

KeyScript parseKeyScript(std::string_view text) {
    KeyScript script;
    std::size_t errorOffset = 0;
    const std::vector<Token> tokens = tokenize(text, script.error, errorOffset);
    if (script.error.empty()) parseSteps(tokens, script, errorOffset);
    // On a mistake in parseSteps, the steps parsed before it remain in script.steps.
    if (!script.error.empty()) placeError(text, errorOffset, script);
    return script;
}

bool snaps(const KeyScript& script) {
    for (const ScriptStep& step : script.steps) {
        if (step.kind == ScriptStep::Kind::snap) return true;
    }
    return false;
}

}  // namespace headless
