#pragma once
// A host for unit tests: keys are queued by the test beforehand, waiting with
// nothing to read ends the program, a wait called while what it awaits is
// queued returns at once as the real hosts' do (and, called so again and
// again, ends the program as a wait that spins), sound events and (once asked) the graphics
// operations are recorded as the headless host logs them, and the program's
// end surfaces as a ProgramEnded exception the test can catch.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "graphics/operation_sink.h"
#include "host/headless/graphics_trace.h"
#include "host/headless/sound_log.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/machine.h"

namespace testing_support {

struct ProgramEnded {
    int status = 0;
};

class TestHost final : public platform::Host, public graphics::OperationSink {
public:
    TestHost() = default;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;
    ~TestHost() override {
        if (tracing_) graphics::setOperationSink(nullptr);
    }

    // From now on the graphics operations go to `trace`, as trace lines.
    void recordTrace() {
        tracing_ = true;
        graphics::setOperationSink(this);
    }
    void take(const graphics::Operation& operation) override { trace.push_back(headless::traceLine(operation)); }

    void pause(std::uint32_t pauseMs) override {
        events.push_back("pause " + std::to_string(pauseMs));
        elapsedMs += pauseMs;
    }
    void pauseUntilInput(std::uint32_t pauseMs) override {
        events.push_back("pause up to " + std::to_string(pauseMs));
        elapsedMs += pauseMs;
    }
    void waitForInput(platform::Awaited awaited) override {
        if (platform::inputQueued(awaited)) {
            if (++returnsAtOnce > spinLimit) throw ProgramEnded{spinStatus};
            return;
        }
        feed(true);
    }
    void pollInput() override { feed(false); }
    void sound(platform::SoundEvent event) override { events.push_back(headless::soundLogLine(event)); }
    [[noreturn]] void endProgram(int status) override { throw ProgramEnded{status}; }

    // Inputs handed out one at a time whenever the program waits with an
    // empty queue; each delivers keys through platform::deliverKey.
    std::deque<std::function<void()>> inputs;
    std::vector<std::string> events;  // sound events and pauses, as the headless host logs them
    std::vector<std::string> trace;
    std::uint64_t elapsedMs = 0;
    int polls = 0;
    // A wait that returned at once this often in a row spins: the program
    // ends with spinStatus.
    static constexpr int spinLimit = 1000;
    static constexpr int spinStatus = -2;
    int returnsAtOnce = 0;

private:
    bool tracing_ = false;

    void feed(bool blocking) {
        if (!blocking) ++polls;
        returnsAtOnce = 0;
        if (inputs.empty()) throw ProgramEnded{-1};  // nothing more will ever be typed
        auto next = std::move(inputs.front());
        inputs.pop_front();
        next();
    }
};

// Starts a fresh virtual PC on a new TestHost for each test.
struct MachineFixture {
    explicit MachineFixture(platform::MachineConfig config = {}) { platform::startMachine(config, host); }
    TestHost host;
};

}  // namespace testing_support
