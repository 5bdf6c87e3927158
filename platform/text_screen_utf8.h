#pragma once
// The text screen as text: for the headless host's dumps, and as a reader
// reads it for the web page's text of the screen that a screen reader reads.
// What a reader reads is decided by one rule (readableCharacter), for the
// screen's text and for what the program says alike.

#include <string>

namespace platform {

// Appends a character as UTF-8: for every text the program gives out in
// UTF-8 (the screen's text, what it says).
void appendUtf8(std::string& out, char32_t c);

// The 25 rows of the text buffer as UTF-8, each ending in a line end, each
// cell's character decoded through the glyph set in force.
std::string textScreenAsUtf8();

// Whether a character is read out: the letters, digits, signs and
// punctuation of ASCII and of the Latin letters beyond it (U+00A1..U+017F),
// where the program's Czech and Slovak letters lie. Blanks, control codes
// and the pictures of the glyph sets (frames, shades, blocks, arrows, faces
// and the like) are not: a screen reader would spell them out one by one.
bool readableCharacter(char32_t c);

// The text screen's rows as a reader reads them, in UTF-8: on each row its
// readable characters, each run of other cells between them as one space,
// nothing at either end; rows with nothing readable left out; each row
// ending in a line end.
std::string readableTextScreen();

}  // namespace platform
