/*
 * Maps a pixel of the display's picture to the screen position under it and queues a pointer event
 * there.
 */
#include "host/core/picture_point.h"

namespace host_core {

void deliverPointerAt(PicturePoint point, platform::PointerAction action, bool doubleClick) {
    const platform::ScreenPoint at = platform::screenPointAt(point.x, point.y);
    platform::deliverPointer({action, doubleClick, at.x, at.y});
}

}  // namespace host_core
