/*
 * Combines the keyboard and pointer queue counts into one answer, turning to the host only while
 * both queues are empty.
 */
#include "platform/input.h"

#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/pointer.h"

namespace platform {

bool inputQueued() { return queuedKeyCount() > 0 || queuedPointerEventCount() > 0; }

bool inputQueued(Awaited awaited) { return awaited == Awaited::key ? queuedKeyCount() > 0 : inputQueued(); }

bool inputWaiting() {
    // One poll, not a wait: the second check reports whatever that poll delivered.
    if (!inputQueued()) host().pollInput();
    return inputQueued();
}

void waitUntilInputWaiting() {
    while (!inputQueued()) host().waitForInput(Awaited::anyInput);
}

}  // namespace platform
