#pragma once
// The host that runs the program without a window: keys from a script, time
// virtual, the display written out as snapshots, graphics operations and
// sound events written to their logs.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "graphics/operation_sink.h"
#include "host/headless/key_script.h"
#include "host/headless/snapshot.h"
#include "platform/host.h"

namespace headless {

// Hands a pointer stroke of the script to the PC's pointing device. A click
// remembers its place in `lastClick`, where a wheel then turns.
void deliverPointerStroke(const PointerStroke& stroke, PointerStroke& lastClick);

struct FileCloser {
    void operator()(std::FILE* file) const {
        if (file != nullptr) std::fclose(file);
    }
};
using OutputFile = std::unique_ptr<std::FILE, FileCloser>;

// While the host keeps a graphics trace or needs the operations for SVG
// snapshots, it is the graphics layer's operation sink.
class HeadlessHost final : public platform::Host, public graphics::OperationSink {
public:
    HeadlessHost(KeyScript script, SnapshotWriter snapshots, OutputFile trace, OutputFile sound);
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    void pause(std::uint32_t pauseMs) override;
    void waitForInput(platform::Awaited awaited) override;
    void pollInput() override;
    void sound(platform::SoundEvent event) override;
    // What the program says goes to this file, once it is given (options.h).
    void listenTo(OutputFile speech) { speech_ = std::move(speech); }
    bool listensToSpeech() const override { return speech_ != nullptr; }
    void speak(platform::Utterance utterance) override;
    void screenNamed(std::string_view name) override;
    void take(const graphics::Operation& operation) override;
    [[noreturn]] void endProgram(int status) override;

    std::uint64_t virtualTimeMs() const { return nowMs_; }

private:
    // Carries out script steps until one has delivered keys; ends the run
    // when the script is exhausted.
    void feedNextStep();
    void logSound(const std::string& line);
    void logSpeech(std::string_view kind, std::string_view text);
    [[noreturn]] void finish(int status);

    KeyScript script_;
    std::size_t nextStep_ = 0;
    SnapshotWriter snapshots_;
    OutputFile trace_;
    OutputFile sound_;
    OutputFile speech_;
    std::uint64_t nowMs_ = 0;
    PointerStroke lastClick_{PointerStroke::Kind::click, 1, 1};  // where a wheel turns
};

}  // namespace headless
