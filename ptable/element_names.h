#pragma once
// An element's name in the language in use. The catalogues know it by the
// name the element data file writes in its English field (context
// "element"); a name they lack, and every name in English, is shown and said
// as the file writes it.

#include <string>
#include <string_view>

namespace ptable {

// The name as the element box shows it, in the text screens' code page: the
// translation, at most as many cells as the file's field holds, or the
// file's text.
std::string shownElementName(std::string_view fileText);

// The name as it is said (UTF-8).
std::string spokenElementName(std::string_view fileText);

}  // namespace ptable
