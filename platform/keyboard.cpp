/*
 * Keeps one keyboard's state: the modifier flags, the queue of BIOS entries and the hook. Hosts
 * push raw events through deliverKey, which tracks modifiers, lets the hook swallow presses,
 * translates the rest with biosEntry and queues them. readKey takes entries from the front,
 * waiting on the host while the queue is empty. resetKeyboard restores every field, which also
 * removes the hook.
 */
#include "platform/keyboard.h"

#include <deque>

#include "platform/host.h"
#include "platform/input.h"
#include "platform/machine.h"
#include "platform/machine_parts.h"
#include "platform/scan_codes.h"
#include "platform/sound.h"

namespace platform {

namespace {

struct Keyboard {
    std::deque<KeyEntry> queue;
    bool leftShift = false;
    bool rightShift = false;
    bool ctrl = false;
    bool alt = false;
    const KeyHook* hook = nullptr;
};

Keyboard keyboard;

void trackModifier(const KeyEvent& event) {
    const bool down = !event.release;
    switch (event.scan) {
        case scanCode::leftShift:
            keyboard.leftShift = down;
            break;
        case scanCode::rightShift:
            keyboard.rightShift = down;
            break;
        case scanCode::ctrl:
            keyboard.ctrl = down;
            break;
        case scanCode::alt:
            keyboard.alt = down;
            break;
        default:
            break;
    }
}

}  // namespace

void resetKeyboard() { keyboard = Keyboard{}; }

void deliverKey(const KeyEvent& event) {
    // Modifiers are tracked before the release check so that releases clear the flags; a press the
    // hook swallows still sets them.
    trackModifier(event);
    if (event.release) return;
    if (keyboard.hook != nullptr && keyboard.hook->swallow != nullptr && keyboard.hook->swallow(event)) return;
    const std::optional<KeyEntry> entry = biosEntry(
        event.scan, event.printed, Modifiers{keyboard.leftShift || keyboard.rightShift, keyboard.ctrl, keyboard.alt});
    if (!entry) return;
    // When the queue is full (15 entries) the press is dropped with a bell, and the hook's adjust
    // is not called.
    if (static_cast<int>(keyboard.queue.size()) >= keyQueueCapacity) {
        bell();
        return;
    }
    keyboard.queue.push_back(*entry);
    // adjust gets a reference into the queue, so whatever it changes is what readKey later
    // returns.
    if (keyboard.hook != nullptr && keyboard.hook->adjust != nullptr) keyboard.hook->adjust(keyboard.queue.back());
}

KeyEntry readKey() {
    while (keyboard.queue.empty()) host().waitForInput(Awaited::key);
    const KeyEntry entry = keyboard.queue.front();
    keyboard.queue.pop_front();
    return entry;
}

void flushKeyQueue() { keyboard.queue.clear(); }

int queuedKeyCount() { return static_cast<int>(keyboard.queue.size()); }

bool leftShiftHeld() { return keyboard.leftShift; }
bool rightShiftHeld() { return keyboard.rightShift; }
bool ctrlHeld() { return keyboard.ctrl; }
bool altHeld() { return keyboard.alt; }

void setKeyHook(const KeyHook* hook) { keyboard.hook = hook; }

}  // namespace platform
