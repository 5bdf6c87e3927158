#pragma once
// The lines of the sound log: "tone <Hz>", "silence", "bell" (and, written by
// the host itself, "pause <ms>").

#include <string>

#include "platform/host.h"

namespace headless {

std::string soundLogLine(platform::SoundEvent event);

}  // namespace headless
