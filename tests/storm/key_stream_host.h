#pragma once
// The whole program run in-process on the virtual PC by a stream of key
// strokes, in virtual time: the harness of the key storm and of the
// whole-program fuzz target. Strokes are delivered as the headless host
// delivers the strokes of a key script (the modifiers pressed around the key
// and released after it), so the program sees what a key script would give it.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "host/headless/key_script.h"
#include "platform/host.h"
#include "platform/machine.h"

namespace storm {

// The end of a run, thrown by the host out of the program: through Quit
// (status 0), a fatal condition (its status), or because the stream ran out.
struct RunEnded {
    int status = 0;
};
constexpr int streamExhausted = -1;

// What the program shows while it waits for a key, told from the window
// stack and the display.
enum class Screen : std::uint8_t {
    mainMenu,
    infoBox,
    periodicTable,
    elementBox,
    warningBox,
    substanceList,
    searchField,
    formula,
    criticalErrorBox,
    other,
};
constexpr int screenCount = 10;
const char* screenName(Screen screen);
Screen currentScreen();

class KeyStreamHost final : public platform::Host {
public:
    // Called whenever the program waits for a key with none queued: does what
    // the user does next (headless::deliverStroke, a device fault to come, ...) and
    // returns false once the stream has run out.
    using NextInput = std::function<bool()>;
    explicit KeyStreamHost(NextInput next) : next_(std::move(next)) {}

    void pause(std::uint32_t pauseMs) override { virtualTimeMs_ += pauseMs; }
    void waitForInput(platform::Awaited) override { feed(); }
    void pollInput() override { feed(); }
    void sound(platform::SoundEvent) override {}
    [[noreturn]] void endProgram(int status) override { throw RunEnded{status}; }

    // While `listening`, takes what the program says and counts the
    // utterances that are no text: empty, or not UTF-8, or with control codes.
    bool listensToSpeech() const override { return listening; }
    void speak(platform::Utterance utterance) override;
    bool listening = false;
    std::uint64_t utterances = 0;
    std::uint64_t badUtterances = 0;

    std::uint64_t virtualTimeMs() const { return virtualTimeMs_; }
    std::uint64_t inputCount() const { return inputs_; }

private:
    void feed();

    NextInput next_;
    std::uint64_t virtualTimeMs_ = 0;
    std::uint64_t inputs_ = 0;
};

// Starts a fresh virtual PC on the host and runs the program until it ends;
// returns its status.
int runProgram(KeyStreamHost& host, const platform::MachineConfig& config, std::span<const std::string> arguments);

}  // namespace storm
