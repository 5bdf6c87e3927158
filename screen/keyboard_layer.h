#pragma once
// The Czech keyboard layer: while the text screens run, the number row of a
// US-wired keyboard types Czech letters and the key right of minus is a dead
// key that puts an acute (alone) or a caron or ring (with Shift) on the next
// letter. It sits in the platform's raw-key hook, so every key loop sees the
// translated entries without doing anything itself.

namespace screen {

// Switch the layer on and off; always called in pairs. Switching off gives
// the keyboard back to the platform's own handling; an accent typed before
// stays pending and is put on the first key queued after switching on again.
void startKeyTranslation();
void stopKeyTranslation();

// The layer off and no accent pending, as at start-up.
void resetKeyTranslation();

}  // namespace screen
