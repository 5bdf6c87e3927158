#pragma once
// The element data file: one text line per element, ten fields separated by
// "|" (a run of "|" is one separator, a leading "|" is skipped), the first
// field the atomic number. Lines are read as the program always read them,
// at most 102 characters at a time, so the rest of a longer line is read as
// a line of its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text_file.h"

namespace ptable {

constexpr const char* elementDataFileName = "prvkyus.dat";
// The most characters one read takes, line feed included.
constexpr int elementLineLength = 102;

// The characters each field keeps: what the element box shows of it.
namespace fieldWidth {
constexpr std::size_t atomicNumber = 3;
constexpr std::size_t secondName = 20;
constexpr std::size_t symbol = 2;
constexpr std::size_t atomicMass = 8;
constexpr std::size_t meltingPoint = 7;
constexpr std::size_t boilingPoint = 7;
constexpr std::size_t electronegativity = 4;
constexpr std::size_t name = 20;
constexpr std::size_t density = 6;
constexpr std::size_t oxidationStates = 15;  // the line feed that ends the line included
}  // namespace fieldWidth

// One element's texts, as the file gives them. Each slot holds its text and
// the terminator; a longer field is cut to the slot. The last field carries
// the line feed that ends its line.
struct ElementRecord {
    std::array<char, fieldWidth::atomicNumber + 1> atomicNumber{};
    std::array<char, fieldWidth::secondName + 1> secondName{};  // not shown
    std::array<char, fieldWidth::symbol + 1> symbol{};
    std::array<char, fieldWidth::atomicMass + 1> atomicMass{};
    std::array<char, fieldWidth::meltingPoint + 1> meltingPoint{};  // degrees Celsius
    std::array<char, fieldWidth::boilingPoint + 1> boilingPoint{};
    std::array<char, fieldWidth::electronegativity + 1> electronegativity{};
    std::array<char, fieldWidth::name + 1> name{};
    std::array<char, fieldWidth::density + 1> density{};  // kg per cubic metre
    std::array<char, fieldWidth::oxidationStates + 1> oxidationStates{};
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

// Reads the next line of the open file into every slot of the record (empty
// where the line has no field) and gives the atomic number its first field
// reads as, read from the whole field, so that blanks before the digits do
// not push them out of the slot. False when no line could be read.
bool readElementLine(platform::TextFile& file, ElementRecord& record, int& atomicNumber);

// Reads the open file from where it stands, line after line, writing the
// atomic-number slot for each; stops at the first line whose first field
// reads as `atomicNumber` and fills the other slots from it. False, with the
// other slots untouched, when no line matches.
bool lookUpElement(platform::TextFile& file, int atomicNumber, ElementRecord& record);

}  // namespace ptable
