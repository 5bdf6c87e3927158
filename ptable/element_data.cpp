/*
 * Turns the element data file's lines into records: splitElementLine cuts a line at runs of "|",
 * readElementLine copies each field into its slot through recordSlots, and lookUpElement reads
 * line after line until a first field's leading number matches.
 */
#include "ptable/element_data.h"

#include <algorithm>
#include <cstring>

namespace ptable {

namespace {

constexpr char separator = '|';

// A field cut to its slot, zero-terminated.
void copyInto(std::span<char> slot, std::string_view field) {
    // One place stays for the terminator: a 25-character name goes into the 21-place name slot as
    // its first 20 characters.
    const std::size_t length = std::min(field.size(), slot.size() - 1);
    std::copy_n(field.data(), length, slot.data());
    slot[length] = '\0';
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// Slot i is paired with field i by readElementLine, so the order here must follow the file's
// fields.
std::array<std::span<char>, elementFieldCount> recordSlots(ElementRecord& record) {
    return {record.atomicNumber, record.secondName,        record.symbol, record.atomicMass, record.meltingPoint,
            record.boilingPoint, record.electronegativity, record.name,   record.density,    record.oxidationStates};
}

LineFields splitElementLine(std::string_view line) {
    LineFields result;
    std::size_t at = 0;
    // Leading and repeated separators are skipped, so "|26||Fe|" gives "26" and "Fe" with a count
    // of 2; anything after the tenth field is dropped.
    while (result.count < elementFieldCount) {
        while (at < line.size() && line[at] == separator) ++at;
        if (at >= line.size()) break;
        // The last field runs to the end of the line, a "|" in it ending it.
        const std::size_t end = std::min(line.find(separator, at), line.size());
        result.fields[static_cast<std::size_t>(result.count++)] = line.substr(at, end - at);
        at = end;
    }
    return result;
}

int leadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    // The sign is taken once: "-7" reads as -7, while "--7" reads as 0 because the second "-" is
    // no digit.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > 1'000'000'000L) break;  // far past any atomic number
    }
    return static_cast<int>(negative ? -value : value);
}

bool readElementLine(platform::TextFile& file, ElementRecord& record, int& atomicNumber) {
    // Zero-filled and one place longer than elementLineLength, leaving room for a terminator after
    // the longest read.
    std::array<char, elementLineLength + 1> buffer{};
    if (!platform::readLine(file, buffer)) return false;
    const LineFields parsed = splitElementLine(std::string_view(buffer.data(), std::strlen(buffer.data())));
    // Fields the line does not have show as empty texts, never as what an
    // earlier element left in the slot.
    const auto slots = recordSlots(record);
    for (std::size_t i = 0; i < slots.size(); ++i) copyInto(slots[i], parsed.fields[i]);
    atomicNumber = leadingNumber(parsed.fields[0]);
    return true;
}

bool lookUpElement(platform::TextFile& file, int atomicNumber, ElementRecord& record) {
    ElementRecord line;
    int number = 0;
    while (readElementLine(file, line, number)) {
        // The caller's atomic-number slot follows each line read, so after a miss it holds the
        // last line's first field.
        record.atomicNumber = line.atomicNumber;
        if (number == atomicNumber) {
            record = line;
            return true;
        }
    }
    return false;
}

}  // namespace ptable
