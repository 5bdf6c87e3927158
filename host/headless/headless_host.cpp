/*
 * Runs the program against a script in place of a person: waits for keys are answered by feeding
 * the next script step, pauses only move a virtual clock, and sound, speech and graphics
 * operations go as lines to whichever output files were given. The script running out and the
 * program ending both go through finish, which writes a last snapshot, closes the logs and exits
 * the process.
 */
#include "host/headless/headless_host.h"

#include <cstdlib>
#include <string>

#include "host/headless/graphics_trace.h"
#include "host/headless/sound_log.h"
#include "host/headless/us_keyboard.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/pointer.h"
#include "platform/process.h"

namespace headless {

HeadlessHost::HeadlessHost(KeyScript script, SnapshotWriter snapshots, OutputFile trace, OutputFile sound)
    : script_(std::move(script)), snapshots_(std::move(snapshots)), trace_(std::move(trace)), sound_(std::move(sound)) {
    // The destructor repeats this test to clear the sink set here.
    if (trace_ != nullptr || snapshots_.wantsGraphicsOperations()) graphics::setOperationSink(this);
}

HeadlessHost::~HeadlessHost() {
    if (trace_ != nullptr || snapshots_.wantsGraphicsOperations()) graphics::setOperationSink(nullptr);
}

void HeadlessHost::pause(std::uint32_t pauseMs) {
    // No real time passes: the clock moves by the pause, and the sound log records the pause
    // between sound events.
    logSound("pause " + std::to_string(pauseMs));
    nowMs_ += pauseMs;
}

// A person at the keyboard waits for the screen: the next step of the script
// is carried out whenever the program waits for a key and none is queued.
// A poll is answered alike: the script does not know whether the program
// blocks or only looks.
void HeadlessHost::waitForInput(platform::Awaited awaited) {
    // Input already queued answers the wait without using a step.
    if (!platform::inputQueued(awaited)) feedNextStep();
}

void HeadlessHost::pollInput() { waitForInput(platform::Awaited::anyInput); }

void HeadlessHost::feedNextStep() {
    // Snap steps are carried out and passed over, since they give the program nothing to read; a
    // close step asks the window to close and then delivers its strokes, which the parser leaves
    // empty.
    while (nextStep_ < script_.steps.size()) {
        const ScriptStep& step = script_.steps[nextStep_++];
        if (step.kind == ScriptStep::Kind::snap) {
            snapshots_.write();
            continue;
        }
        if (step.kind == ScriptStep::Kind::pointer) {
            deliverPointerStroke(step.pointer, lastClick_);
            return;
        }
        if (step.kind == ScriptStep::Kind::close) platform::requestClose();
        for (const KeyStroke& stroke : step.strokes) deliverStroke(stroke);
        return;
    }
    // Every step has been used: the run ends with status 0.
    finish(0);
}

// The script counts text columns and rows from 1, graphics pixels from 0.
void deliverPointerStroke(const PointerStroke& stroke, PointerStroke& lastClick) {
    using Kind = PointerStroke::Kind;
    using platform::PointerAction;
    // Wheel turns leave lastClick alone and reuse its place; before any click that is the initial
    // 1,1.
    if (stroke.kind != Kind::wheelUp && stroke.kind != Kind::wheelDown) lastClick = stroke;
    // Example: click 10 5 arrives at 9,4 on the text screen and at 10,5 on the graphics screen.
    const int origin = platform::showingGraphics() ? 0 : 1;
    const int x = lastClick.x - origin;
    const int y = lastClick.y - origin;
    switch (stroke.kind) {
        case Kind::click:
            platform::deliverPointer({PointerAction::leftPress, false, x, y});
            break;
        case Kind::doubleClick:
            // A double click is two left presses at one place, the second with its flag set.
            platform::deliverPointer({PointerAction::leftPress, false, x, y});
            platform::deliverPointer({PointerAction::leftPress, true, x, y});
            break;
        case Kind::rightClick:
            platform::deliverPointer({PointerAction::rightPress, false, x, y});
            break;
        case Kind::wheelUp:
            platform::deliverPointer({PointerAction::wheelUp, false, x, y});
            break;
        case Kind::wheelDown:
            platform::deliverPointer({PointerAction::wheelDown, false, x, y});
            break;
    }
}

void HeadlessHost::sound(platform::SoundEvent event) { logSound(soundLogLine(event)); }

void HeadlessHost::logSound(const std::string& line) {
    if (sound_ == nullptr) return;
    std::fputs(line.c_str(), sound_.get());
    std::fputc('\n', sound_.get());
}

void HeadlessHost::speak(platform::Utterance utterance) {
    logSpeech(utterance.politeness == platform::Utterance::Politeness::assertive ? "assertive" : "polite",
              utterance.text);
}

void HeadlessHost::screenNamed(std::string_view name) { logSpeech("screen", name); }

void HeadlessHost::logSpeech(std::string_view kind, std::string_view text) {
    if (speech_ == nullptr) return;
    // Each line is the kind, a tab and the text as given, unescaped.
    std::fwrite(kind.data(), 1, kind.size(), speech_.get());
    std::fputc('\t', speech_.get());
    std::fwrite(text.data(), 1, text.size(), speech_.get());
    std::fputc('\n', speech_.get());
}

void HeadlessHost::take(const graphics::Operation& operation) {
    if (snapshots_.wantsGraphicsOperations()) snapshots_.recordGraphics(operation);
    if (trace_ == nullptr) return;
    const std::string line = traceLine(operation);
    std::fwrite(line.data(), 1, line.size(), trace_.get());
    std::fputc('\n', trace_.get());
}

void HeadlessHost::endProgram(int status) { finish(status); }

void HeadlessHost::finish(int status) {
    // The snapshot is written before the logs close; resetting each OutputFile closes it through
    // FileCloser, and std::exit then ends the process without returning.
    snapshots_.write();
    trace_.reset();
    sound_.reset();
    speech_.reset();
    std::fflush(stdout);
    std::exit(status);
}

}  // namespace headless
