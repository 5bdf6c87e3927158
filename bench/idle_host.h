#pragma once
// A host for benchmarks that run parts of the program in-process: it never
// waits, plays nothing and traces nothing, so only the program's own work is
// timed.

#include <cstdint>
#include <cstdlib>

#include "platform/host.h"

namespace bench_support {

class IdleHost final : public platform::Host {
public:
    void pause(std::uint32_t) override {}
    void waitForInput(platform::Awaited) override {}
    void pollInput() override {}
    void sound(platform::SoundEvent) override {}
    [[noreturn]] void endProgram(int) override { std::abort(); }
};

}  // namespace bench_support
