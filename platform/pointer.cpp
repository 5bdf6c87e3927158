#include "platform/pointer.h"

#include <algorithm>
#include <deque>

#include "platform/display.h"
#include "platform/display_render.h"
#include "platform/graphics_screen.h"
#include "platform/machine_parts.h"
#include "platform/text_console.h"

namespace platform {

namespace {

struct Pointer {
    std::deque<PointerEvent> queue;
    // The queue was emptied (or the screen mode changed) since the last
    // single left press: a double click's second press now finds nothing of
    // its own first press to complete.
    bool gestureSpent = false;
};

Pointer pointer;

ScreenPoint screenLimit() {
    if (showingGraphics()) return {graphicsWidth - 1, graphicsHeight - 1};
    return {textColumns - 1, textRows - 1};
}

}  // namespace

void resetPointer() { pointer = Pointer{}; }

void deliverPointer(PointerEvent event) {
    if (event.action == PointerAction::leftPress) {
        if (event.doubleClick && pointer.gestureSpent) return;
        if (!event.doubleClick) pointer.gestureSpent = false;
    }
    if (static_cast<int>(pointer.queue.size()) >= pointerQueueCapacity) return;
    const ScreenPoint limit = screenLimit();
    event.x = std::clamp(event.x, 0, limit.x);
    event.y = std::clamp(event.y, 0, limit.y);
    pointer.queue.push_back(event);
}

ScreenPoint screenPointAt(int pictureX, int pictureY) {
    if (showingGraphics()) return {pictureX, pictureY};
    const DisplaySize size = displaySize();
    const ScreenPoint limit = screenLimit();
    // Outside the picture the point is held to its edge, as the driver holds the pointer.
    const int x = std::clamp(pictureX, 0, size.width - 1);
    const int y = std::clamp(pictureY, 0, size.height - 1);
    return {std::min(x * textColumns / size.width, limit.x), std::min(y * textRows / size.height, limit.y)};
}

std::optional<PointerEvent> nextPointerEvent() {
    if (pointer.queue.empty()) return std::nullopt;
    return pointer.queue.front();
}

std::optional<PointerEvent> takePointerEvent() {
    if (pointer.queue.empty()) return std::nullopt;
    const PointerEvent event = pointer.queue.front();
    pointer.queue.pop_front();
    return event;
}

void flushPointerEvents() {
    pointer.queue.clear();
    pointer.gestureSpent = true;
}

int queuedPointerEventCount() { return static_cast<int>(pointer.queue.size()); }

}  // namespace platform
