/*
 * Polls the X server on a connection of its own until a widget's window, as Qt reports it, matches
 * what the server and any window manager report. serverFrame reads whether the window is viewable,
 * its place on the root window, whether its parent is a frame window, and _NET_FRAME_EXTENTS.
 * waitFor's check compares those with Qt's geometry and frame geometry on each poll, and sends a
 * move event when extents arrived after Qt's last move. The two public functions differ only in
 * whether a top-left position must also match.
 */
#include "framewait.h"

#include <QCoreApplication>
#include <QMargins>
#include <QMoveEvent>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace FrameWait {

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString describe(const QMargins& m)
{
    return QStringLiteral("%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

// What the server has of the window: where it shows on the root window and,
// when a window manager manages it, the frame around it.
struct ServerFrame
{
    bool viewable = false;
    bool reparented = false;
    bool extentsTold = false;
    QRect geometry;
    QMargins extents;
};

// Returns the default, all flags false, when the window is not viewable or its origin cannot be
// translated. The geometry is the window's own area with its origin (0,0) translated into root
// coordinates.
ServerFrame serverFrame(Display* display, ::Window id)
{
    ServerFrame frame;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.map_state != IsViewable)
        return frame;
    const ::Window root = attributes.root;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(display, id, root, 0, 0, &x, &y, &child))
        return frame;
    frame.viewable = true;
    frame.geometry = QRect(x, y, attributes.width, attributes.height);

    ::Window treeRoot = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, id, &treeRoot, &parent, &children, &count)) {
        if (children)
            XFree(children);
        // Reparented means the parent is some window other than the root, such as a window
        // manager's frame.
        frame.reparented = parent != 0 && parent != root;
    }

    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Asks for at most four 32-bit items from offset 0; when the property is absent, data stays
    // null or the type check below fails.
    if (XGetWindowProperty(display, id, extents, 0, 4, False, XA_CARDINAL, &type, &format, &items, &left, &data)
            == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && items == 4) {
            // Left, right, top, bottom.
            const auto* sides = reinterpret_cast<const unsigned long*>(data);
            // The property orders the sides left, right, top, bottom, and QMargins takes left,
            // top, right, bottom, so indices 1 and 2 swap: sides 1,2,20,3 become left 1, top 20,
            // right 2, bottom 3.
            frame.extents = QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
            frame.extentsTold = true;
        }
        XFree(data);
    }
    return frame;
}

bool waitFor(QWidget* window, bool managed, const QPoint* at, int timeout)
{
    // A separate connection, so each check reads the server's current state rather than what Qt's
    // connection has already seen.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const ::Window id = ::Window(window->winId());
    ServerFrame server;
    // The server state is kept outside the lambda so the warning can report the last reading.
    const auto framed = [&] {
        server = serverFrame(display, id);
        if (!server.viewable || window->geometry() != server.geometry)
            return false;
        if (!managed)
            return !at || server.geometry.topLeft() == *at;
        // The window manager has taken the window into its frame and told
        // the frame's extents, and Qt's window has them.
        const QRect frame = server.geometry.marginsAdded(server.extents);
        QWindow* handle = window->windowHandle();
        if (!server.reparented || !server.extentsTold || !handle || handle->frameGeometry() != frame
            || (at && frame.topLeft() != *at))
            return false;
        // A widget takes its window's frame only on a move or resize: extents
        // told after the last of those are given to it as a move to where it is.
        if (window->frameGeometry() != frame) {
            // Old and new positions are the same, so nothing moves; Qt recomputes the widget's
            // frame geometry from the window's current extents.
            QMoveEvent here(handle->position(), handle->position());
            QCoreApplication::sendEvent(handle, &here);
        }
        return window->frameGeometry() == frame;
    };
    // qWaitFor processes events between checks, so Qt can take in the server's events while it
    // waits.
    const bool shown = QTest::qWaitFor(framed, timeout);
    if (!shown) {
        const QWindow* handle = window->windowHandle();
        qWarning("No frame seen%s: the server has the window %s at %s%s, extents %s; Qt has it at %s, its frame "
                 "at %s (its window's %s)",
                 at ? qPrintable(QStringLiteral(" at %1,%2").arg(at->x()).arg(at->y())) : "",
                 server.viewable ? "shown" : "not shown", qPrintable(describe(server.geometry)),
                 server.reparented ? " in a frame" : "", server.extentsTold ? qPrintable(describe(server.extents)) : "none",
                 qPrintable(describe(window->geometry())), qPrintable(describe(window->frameGeometry())),
                 handle ? qPrintable(describe(handle->frameGeometry())) : "none");
    }
    // Closed after either outcome, once the warning has read the last state.
    XCloseDisplay(display);
    return shown;
}

}

bool waitForFrame(QWidget* window, bool managed, int timeout)
{
    // A null position skips the position check.
    return waitFor(window, managed, nullptr, timeout);
}

bool waitForFrameAt(QWidget* window, bool managed, const QPoint& at, int timeout)
{
    return waitFor(window, managed, &at, timeout);
}

}
