/*
 * Keeps the argument list and the close handler, both reset by startMachine, and routes the
 * program's end through the host.
 */
#include "platform/process.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/machine_parts.h"

namespace platform {

namespace {

struct Process {
    std::vector<std::string> arguments;
    CloseHandler closeHandler = nullptr;
};

Process process;

}  // namespace

void resetProcess(std::span<const std::string> programArguments) {
    process = Process{};
    process.arguments.assign(programArguments.begin(), programArguments.end());
}

std::span<const std::string> arguments() { return process.arguments; }

void writeStandardOutput(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Flushed on every write so that the text is out before any later exit through the host.
    std::fflush(stdout);
}

void endProgram(int status) {
    host().endProgram(status);
    std::abort();  // a host that returns from endProgram is broken
}

void setCloseHandler(CloseHandler handler) { process.closeHandler = handler; }

void requestClose() {
    // The handler runs first and may end the program itself; if it returns, the program ends with
    // status 0.
    if (process.closeHandler != nullptr) process.closeHandler();
    endProgram(0);
}

}  // namespace platform
