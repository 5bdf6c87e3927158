#pragma once
// The pointing device as the program sees it, in the manner of the PC mouse
// driver: presses and wheel turns queue up as events with the position they
// happened at, in text cells while a text screen shows and in pixels while
// the graphics screen shows. Hosts feed it from a mouse, a touch screen or a
// script; the program's waits wake on its events as they wake on a key.

#include <cstdint>
#include <optional>

namespace platform {

enum class PointerAction : std::uint8_t { leftPress, rightPress, wheelUp, wheelDown };

struct PointerEvent {
    PointerAction action = PointerAction::leftPress;
    // A left press that completes a double click (the first press of the
    // pair came as an ordinary left press).
    bool doubleClick = false;
    // Column 0..79 and row 0..24 on a text screen, pixel 0..639 and 0..479
    // on the graphics screen.
    int x = 0;
    int y = 0;
    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

// Events beyond this many waiting are dropped, as the driver drops them.
constexpr int pointerQueueCapacity = 16;

// Queues an event from the host; the position is held to the screen shown.
// The second press of a double click whose first press the program has
// already taken and acted on before emptying the queue (a menu entry
// chosen, a box closed) or across a change of screen mode is dropped: it
// belongs to a gesture that has already done its work.
void deliverPointer(PointerEvent event);

// The screen position under a point of the display's picture (as
// displaySize() gives it), for hosts that know where the pointer is in
// pixels of the picture: a text cell on a text screen, a pixel on the
// graphics screen.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};
ScreenPoint screenPointAt(int pictureX, int pictureY);

// The next event, without taking it (none when the queue is empty).
std::optional<PointerEvent> nextPointerEvent();
// Takes the next event (none when the queue is empty).
std::optional<PointerEvent> takePointerEvent();
// Empties the queue.
void flushPointerEvents();
int queuedPointerEventCount();

}  // namespace platform
