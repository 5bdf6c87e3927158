#pragma once
// One line of the element data file: ten fields separated by "|", each within
// the width the element box shows it in.

#include <string>

#include "tools/element_corrections.h"
#include "tools/element_sources.h"

namespace tools {

// What the packaged data sets give for a field, as the file would show it;
// "-" where they give no value, an empty text where they give no symbol or
// name.
std::string packagedValue(const ElementSources& element, ElementField field);
// What the file shows: the correction where there is one, else the packaged value.
std::string shownValue(const ElementSources& element, ElementField field);
// The element's line, without its line feed.
std::string elementLine(const ElementSources& element);

}  // namespace tools
