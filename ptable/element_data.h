#pragma once
// The element data file: one text line per element, ten fields separated by
// "|" (a run of "|" is one separator, a leading "|" is skipped), the first
// field the atomic number. Lines are read as the program always read them,
// at most 102 characters at a time, so the rest of a longer line is read as
// a line of its own.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text_file.h"

namespace ptable {

constexpr const char* elementDataFileName = "prvkyus.dat";
// The most characters one read takes, line feed included.
constexpr int elementLineLength = 102;

// One element's texts, as the file gives them. Each slot holds its text and
// the terminator; a longer field is cut to the slot. The last field carries
// the line feed that ends its line.
struct ElementRecord {
    std::array<char, 4> atomicNumber{};
    std::array<char, 21> secondName{};  // not shown
    std::array<char, 3> symbol{};
    std::array<char, 9> atomicMass{};
    std::array<char, 8> meltingPoint{};  // degrees Celsius
    std::array<char, 8> boilingPoint{};
    std::array<char, 5> electronegativity{};
    std::array<char, 21> name{};
    std::array<char, 7> density{};  // kg per cubic metre
    std::array<char, 16> oxidationStates{};
};

constexpr int elementFieldCount = 10;

// The slots in the order of the fields of a line.
std::array<std::span<char>, elementFieldCount> recordSlots(ElementRecord& record);

// The fields of one line read, without separators; fewer than ten when the
// line has fewer.
struct LineFields {
    std::array<std::string_view, elementFieldCount> fields{};
    int count = 0;
};
LineFields splitElementLine(std::string_view line);

// The number a text starts with, read the usual decimal way: blanks skipped,
// an optional sign, digits up to the first other character; 0 without digits.
int leadingNumber(std::string_view text);

// Reads the open file from where it stands, line after line, writing the
// atomic-number slot for each; stops at the first line whose first field
// reads as `atomicNumber` and fills the other slots from it (empty where the line has
// no field). False, with the other slots untouched, when no line matches.
bool lookUpElement(platform::TextFile& file, int atomicNumber, ElementRecord& record);

}  // namespace ptable
