// Asks the X display, on a short connection of its own, for the window manager's check window.
#include "platform/video/WindowManagerCheck.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstring>

// Reads one property of the root window, and gives false when SDL uses another video driver or the
// display cannot be opened.
bool IsXWindowManagerRunning() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
        return false;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    // Looks the name up without creating it; None means no client has named it, so the property
    // cannot be set.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    bool running = false;
    if (check != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                               &type, &format, &count, &after, &value) == Success) {
            // A missing property still returns Success, with type None and no items, so type and
            // count decide.
            running = type == XA_WINDOW && count == 1;
        }
        if (value != nullptr) {
            XFree(value);
        }
    }
    XCloseDisplay(display);
    return running;
}
