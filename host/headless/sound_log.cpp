/*
 * Turns one sound event into its log line: "tone" followed by the frequency in Hz, "silence" or
 * "bell"; any other kind gives an empty line.
 */
#include "host/headless/sound_log.h"

namespace headless {

std::string soundLogLine(platform::SoundEvent event) {
    switch (event.kind) {
        case platform::SoundEvent::Kind::tone:
            return "tone " + std::to_string(event.frequencyHz);
        case platform::SoundEvent::Kind::silence:
            return "silence";
        case platform::SoundEvent::Kind::bell:
            return "bell";
    }
    return "";
}

}  // namespace headless
