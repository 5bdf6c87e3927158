#pragma once
// The PC keyboard as the program sees it: the type-ahead queue of
// (character, scan code) entries with the BIOS conventions, the Shift states,
// and a hook through which a layer sees each raw key press.

#include <cstdint>
#include <optional>

namespace platform {

struct KeyEntry {
    std::uint8_t character = 0;  // 0 for keys without a character
    std::uint8_t scan = 0;       // set-1 scan code of the key
    friend bool operator==(const KeyEntry&, const KeyEntry&) = default;
};

// A raw key event from the host. `printed` is the character the user's
// keyboard layout prints for the key with the Shift state of the moment
// (0 for keys that print nothing); Ctrl and Alt combinations are worked out
// here, from the scan code, as the BIOS does.
struct KeyEvent {
    std::uint8_t scan = 0;
    std::uint8_t printed = 0;
    bool release = false;
};

// The BIOS queue holds 15 entries; a key pressed while it is full is lost
// with a beep.
constexpr int keyQueueCapacity = 15;

// Feeds one raw key event through the hook and the BIOS translation into the
// queue. Called by hosts.
void deliverKey(const KeyEvent& event);

// Takes the next entry, waiting for one when the queue is empty (waits that
// also wake on the pointer are in platform/input.h).
KeyEntry readKey();
// Empties the queue.
void flushKeyQueue();
int queuedKeyCount();

bool leftShiftHeld();
bool rightShiftHeld();
bool ctrlHeld();
bool altHeld();

// A layer between the raw key presses and the queue. `swallow` sees every key
// press (never a release) before it becomes an entry and returns true to
// drop it; `adjust` may change the entry a press has just put into the queue.
struct KeyHook {
    bool (*swallow)(const KeyEvent& press) = nullptr;
    void (*adjust)(KeyEntry& queued) = nullptr;
};
// nullptr removes the hook: the keyboard behaves as the BIOS alone makes it.
void setKeyHook(const KeyHook* hook);

// The entry the BIOS makes of a key press with the given modifiers, or none
// (Shift alone, Ctrl with a key that has no control code, ...).
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
std::optional<KeyEntry> biosEntry(std::uint8_t scan, std::uint8_t printed, Modifiers modifiers);

}  // namespace platform
