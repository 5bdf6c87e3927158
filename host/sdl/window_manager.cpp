/*
 * Tells whether a window manager looks after the window, from SDL's window-system info and, on
 * X11, the root window's check property.
 */
#include "host/sdl/window_manager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace sdl {

bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // If SDL cannot describe the window, a window manager is assumed, so full screen is requested
    // rather than done by size.
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        // A window manager names its own window on the root window's
        // _NET_SUPPORTING_WM_CHECK property.
        Display* display = info.info.x11.display;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        // Looked up with only_if_exists set to True, None means no client ever created the atom,
        // so no window manager has announced itself.
        if (check == None) return false;
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                              &format, &count, &remaining, &data);
        if (data != nullptr) XFree(data);
        return status == Success && type == XA_WINDOW && count == 1;
    }
#endif
    return true;  // other window systems always arrange their windows
}

}  // namespace sdl
