#pragma once
// The program's texts as the text screens show them: looked up in the
// language in use (language/language.h) and turned, once, at the edge where
// they are drawn, from UTF-8 into the display's code page. English keeps the
// Kamenický bytes it always had, on both displays; a translation shown with
// the standard PC glyphs (the plain display) gives the letters that glyph set
// lacks without their accents.

#include <cstddef>
#include <string>
#include <string_view>

namespace screen {

// A UTF-8 text in the code page of the text screens now in use. A letter
// the code page lacks becomes '?': the catalogues are checked at build time
// so that none of theirs does.
std::string inScreenCodePage(std::string_view utf8);

// The text in the language in use, in the text screens' code page.
std::string localText(std::string_view english);
std::string localText(std::string_view context, std::string_view english);

// A text of the text screens' code page padded with blanks to `width`
// cells, or cut to them: for a translation in a field of fixed width.
std::string fitted(std::string_view text, std::size_t width);

// A text of the text screens' code page padded with blanks to at least
// `width` cells, a longer one whole (for its window to cut at its edge): a
// line whose blanks take its colour as far as the English ones did.
std::string paddedTo(std::string_view text, std::size_t width);

// A text of the text screens' code page with its place {arrows} filled with
// the program's glyphs of the down and up arrows, "↓,↑" in five cells (glyph
// mode only: the standard glyph set has other characters there).
std::string withArrows(std::string_view text);

}  // namespace screen
