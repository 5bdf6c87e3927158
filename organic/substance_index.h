#pragma once
// The substance index file: the names of the list, one fixed-length record
// per substance in the list's order, each the name padded with spaces and a
// CR LF. Read by the list (list_state.h), written by
// tools/make_substance_index.cpp.

#include <array>
#include <cstdint>

namespace organic {

constexpr const char* substanceIndexFileName = "vzorceus.ndx";

constexpr std::uint32_t substanceCount = 179;  // records 0 to 178, fixed in the program
constexpr int nameWidth = 50;                  // the characters of a name, padded with spaces
constexpr long recordBytes = nameWidth + 2;    // the name, CR and LF

// A record as the list reads it: one line of at most 51 characters (the name
// and its CR) and the terminator.
using RecordText = std::array<char, recordBytes>;

}  // namespace organic
