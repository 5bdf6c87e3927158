/*
 * Turns the text buffer's cells into UTF-8 text: each cell's character code is looked up in the
 * unicode table of the glyph set in force and encoded by appendUtf8. textScreenAsUtf8 gives every
 * cell of every row, while readableTextScreen keeps only the characters that pass
 * readableCharacter.
 */
#include "platform/text_screen_utf8.h"

#include "platform/glyph_set.h"
#include "platform/text_console.h"

namespace platform {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes carry 11 bits: U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool readableCharacter(char32_t c) { return (c > U' ' && c < 0x7F) || (c >= 0xA1 && c <= 0x17F); }

std::string readableTextScreen() {
    const auto& unicode = *glyphsInForce().unicode;
    const auto& cells = textBuffer();
    std::string text;
    for (int row = 0; row < textRows; ++row) {
        // A non-readable cell marks a pending space only after a readable one, so blanks before
        // the first readable cell are dropped.
        bool readOn = false;        // the row has a readable character so far
        bool blankPending = false;  // other cells since it
        for (int column = 0; column < textColumns; ++column) {
            // Cells are stored row after row, textColumns to a row.
            const char32_t c = unicode[cells[static_cast<std::size_t>(row * textColumns + column)].character];
            if (!readableCharacter(c)) {
                blankPending = readOn;
                continue;
            }
            // The space goes out only before the next readable character, so a row's trailing
            // cells never add one: "  A  B  " becomes "A B".
            if (blankPending) text += ' ';
            blankPending = false;
            readOn = true;
            appendUtf8(text, c);
        }
        if (readOn) text += '\n';
    }
    return text;
}

std::string textScreenAsUtf8() {
    const auto& unicode = *glyphsInForce().unicode;
    std::string text;
    const auto& cells = textBuffer();
    for (int row = 0; row < textRows; ++row) {
        for (int column = 0; column < textColumns; ++column) {
            appendUtf8(text, unicode[cells[static_cast<std::size_t>(row * textColumns + column)].character]);
        }
        text += '\n';
    }
    return text;
}

}  // namespace platform
