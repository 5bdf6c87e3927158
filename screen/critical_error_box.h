#pragma once
// The answer to device faults during file operations: a modal box over
// whatever is on the screen, naming the device and the fault, with three
// buttons "Opakovat", "Zrušit" and "Ignorovat". Its texts are Czech in
// English too, and translated in other languages. Whatever the user chooses,
// the failed operation then fails; the choice only decides the error value
// it reports (1, 2 or 0).

#include <cstdint>

namespace screen {

// Makes criticalErrorBox the program's answer to device faults.
void installCriticalErrorHandler();

// Runs `work` with the device faults it meets answered as Esc answers the
// box, without showing it: for a file read on a graphics screen, where the
// box could not be seen.
void answerFaultsUnseen(void (*work)());

// Shows the box for one fault (code 0..15; notDisk: the device is a printer;
// drive 0 = A, 1 = B, ...), takes the user's choice, and returns the result
// value: what the chosen button set, or, after Esc, what an earlier error set
// (2 at first). The screen is put back as it was; the text cursor stays
// hidden.
std::uint8_t criticalErrorBox(std::uint8_t code, bool notDisk, std::uint8_t drive);

// The result value goes back to 2: a fresh start.
void resetCriticalErrorBox();

}  // namespace screen
