#pragma once
// The data files that come with the page, built into the program: the
// browser has no disk for the program to read them from.

#include <vector>

#include "platform/text_file.h"

namespace web {

std::vector<platform::HeldFile> bundledDataFiles();

}  // namespace web
