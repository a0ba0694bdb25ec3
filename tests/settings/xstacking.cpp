/*
 * Asks the X server, over a display connection opened and closed on each call, for the window
 * manager's stacking list on the root window and for one window's WM_TRANSIENT_FOR hint. Without a
 * display it answers an empty list or 0.
 */
#include "xstacking.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace XStacking {

QList<WId> stacking()
{
    QList<WId> windows;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return windows;
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit items, so at most 4096 windows are read and the rest are left
    // unread.
    if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &left, &data) == Success && data) {
        if (type == XA_WINDOW && format == 32) {
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                windows << WId(ids[i]);
        }
        XFree(data);
    }
    XCloseDisplay(display);
    return windows;
}

WId owner(WId window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    ::Window named = 0;
    const bool told = XGetTransientForHint(display, ::Window(window), &named);
    XCloseDisplay(display);
    return told ? WId(named) : 0;
}

}
