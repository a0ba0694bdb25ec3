/*
 * Rings the bell through the test hook when one is set; otherwise it opens the X display named by
 * DISPLAY, rings it at base volume, flushes the request and closes the display again, staying
 * silent when there is no display.
 */
#include "systembeep.h"

#include <QtGlobal>

#include <X11/Xlib.h>

namespace {

std::function<void()>& hookSlot()
{
    static std::function<void()> hook;
    return hook;
}

}

void systemBeep()
{
    if (const std::function<void()>& hook = hookSlot()) {
        hook();
        return;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XBell(display, 0);
    XFlush(display);
    XCloseDisplay(display);
}

void setBeepHook(const std::function<void()>& hook)
{
    hookSlot() = hook;
}
