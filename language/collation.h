#pragma once
// The order in which a language's dictionary sorts words, for the list of
// substances in the language in use: Czech as its dictionaries sort (ch a
// letter of its own after h; č, ř, š, ž after c, r, s, z; the other accented
// letters as their base letter, before it only where all else is equal),
// German in its dictionary order (ä, ö, ü as a, o, u; ß as ss). Names are
// compared level by level: letters and digits (case and accents aside), then
// accents, then case; at the first level the blank, comma, hyphen, full stop
// and brackets come before the digits, and the digits before the letters.

#include <string>
#include <string_view>

namespace language {

// A key whose byte order is the language's order of the UTF-8 names: sort
// by it. For a language without rules of its own, the letters in the order
// of their code points, case aside.
std::string sortKey(std::string_view name, std::string_view languageCode);

}  // namespace language
