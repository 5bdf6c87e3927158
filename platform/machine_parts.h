#pragma once
// Inside the virtual PC: how startMachine brings each part back to its
// power-on state. Not for use outside platform/.

#include <span>
#include <string>

namespace platform {

struct MachineConfig;

void resetDisplay();
void resetTextConsole(const MachineConfig& config);
void resetGraphicsScreen();
void resetKeyboard();
void resetPointer();
void resetFiles();
// The display switches between the text and the graphics screen.
void setGraphicsShown(bool shown);

void resetProcess(std::span<const std::string> programArguments);

}  // namespace platform
