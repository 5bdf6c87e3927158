#pragma once
// The program as a process: its command line, standard output, its end.

#include <span>
#include <string>
#include <string_view>

namespace platform {

std::span<const std::string> arguments();

void writeStandardOutput(std::string_view text);

// Ends the program with the exit status (through the host).
[[noreturn]] void endProgram(int status);

// What the program does when the user closes its window. Without a handler
// the program ends with status 0.
using CloseHandler = void (*)();
void setCloseHandler(CloseHandler handler);
// Called by hosts when the user asks the window to close. Does not return.
[[noreturn]] void requestClose();

}  // namespace platform
