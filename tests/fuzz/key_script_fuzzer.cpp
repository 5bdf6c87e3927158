// Any text as the headless host's key script: the parser either explains
// what it did not understand or gives steps the host can carry out, never
// crashes.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const headless::KeyScript script = headless::parseKeyScript(text);
    if (!script.error.empty()) return 0;
    for (const headless::ScriptStep& step : script.steps) {
        // A snapshot or a close carries no key; a key step presses at least one.
        if (step.kind != headless::ScriptStep::Kind::keys) {
            if (!step.strokes.empty()) std::abort();
            continue;
        }
        for (const headless::KeyStroke& stroke : step.strokes) {
            if (stroke.scan == 0 || stroke.scan >= 0x80) std::abort();
        }
    }
    return 0;
}
