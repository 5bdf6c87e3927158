#pragma once
// The program's data files by the names it opens them by, as the element
// table and the substance list define them, for the hosts that look for
// them, lay them out or bundle them. The build takes the same names from
// the same definitions (CMakeLists.txt: ELEMARIUM_DATA_FILE_NAMES).

#include <array>
#include <string>
#include <string_view>

#include "organic/substance_index.h"
#include "ptable/element_data.h"

namespace host_core {

constexpr std::array<std::string_view, 2> dataFileNames{ptable::elementDataFileName, organic::substanceIndexFileName};

// The names in a sentence: "prvkyus.dat, vzorceus.ndx".
std::string dataFileNameList();

}  // namespace host_core
