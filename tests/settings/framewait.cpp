#include "framewait.h"

#include <QRect>
#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>

namespace FrameWait {

namespace {

// Where the server shows the window, on the root window; false while it does not.
bool serverGeometry(Display* display, ::Window id, QRect* geometry)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.map_state != IsViewable)
        return false;
    const ::Window root = attributes.root;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(display, id, root, 0, 0, &x, &y, &child))
        return false;
    *geometry = QRect(x, y, attributes.width, attributes.height);
    return true;
}

}

bool waitForFrame(QWidget* window, bool managed, int timeout)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const ::Window id = ::Window(window->winId());
    const bool framed = QTest::qWaitFor(
        [&] {
            QRect geometry;
            if (!serverGeometry(display, id, &geometry))
                return false;
            const bool margins = !managed || window->frameGeometry() != window->geometry();
            return margins && window->geometry() == geometry;
        },
        timeout);
    XCloseDisplay(display);
    return framed;
}

}
