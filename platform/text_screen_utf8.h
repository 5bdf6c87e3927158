#pragma once
// The text screen as text: for the headless host's dumps and for the web
// page's text of the screen that a screen reader reads.

#include <string>

namespace platform {

// Appends a character as UTF-8: for every text the program gives out in
// UTF-8 (the screen's text, what it says).
void appendUtf8(std::string& out, char32_t c);

// The 25 rows of the text buffer as UTF-8, each ending in a line end, each
// cell's character decoded through the glyph set in force.
std::string textScreenAsUtf8();

}  // namespace platform
