#pragma once
// The screens kept as golden records: every text screen kind, the periodic
// table with its cursor and element boxes, and the formula screen of every
// record of the bundled substance list.

#include <vector>

#include "tests/golden/screen_record.h"

namespace golden {

std::vector<ScreenCase> goldenCases();

}  // namespace golden
