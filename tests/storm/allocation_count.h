#pragma once
// The heap as the program's own operator new and delete use it: how many
// blocks and bytes are live. Counted by replacing the global allocation
// functions in the executable that links allocation_count.cpp.

#include <cstdint>

namespace storm {

struct LiveAllocations {
    std::int64_t blocks = 0;
    std::int64_t bytes = 0;
};
LiveAllocations liveAllocations();

}  // namespace storm
