#include "windowowner.h"

#include <QGuiApplication>

// Xlib last: its macros clash with Qt names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool s_refused = false;

int noteRefusal(Display*, XErrorEvent*)
{
    s_refused = true;
    return 0;
}

}

bool setWindowOwner(WId window, WId owner)
{
    if (!window || !owner || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // A window gone meanwhile is refused, not fatal: the default handler would end the program.
    s_refused = false;
    const XErrorHandler previous = XSetErrorHandler(noteRefusal);
    XSetTransientForHint(display, Window(window), Window(owner));
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return !s_refused;
}
