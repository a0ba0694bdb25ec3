#include "mousehook.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>

// Xlib last: its macros clash with Qt names.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace {

struct Entry {
    MouseHook::HookHandle handle;
    MouseHook::HookProc proc;
};

struct PendingEvent {
    unsigned message;
    QPoint pos;
};

struct RecentPress {
    unsigned message = 0;
    unsigned long time = 0;
};

QVector<Entry> s_entries;
MouseHook::HookHandle s_nextHandle = 1;

void deliver(unsigned message, const QPoint& pos)
{
    if (s_entries.isEmpty())
        return;
    // A procedure may install or remove procedures: walk a snapshot and skip
    // those removed meanwhile.
    QVarLengthArray<Entry, 8> snapshot;
    for (const Entry& entry : qAsConst(s_entries))
        snapshot.append(entry);
    const MouseHook::ZsMouseRecord record{pos};
    for (const Entry& entry : snapshot) {
        bool installed = false;
        for (const Entry& current : qAsConst(s_entries)) {
            if (current.handle == entry.handle) {
                installed = true;
                break;
            }
        }
        if (installed)
            entry.proc(0, message, &record);
    }
}

unsigned buttonMessage(Qt::MouseButton button, bool press)
{
    if (button == Qt::LeftButton)
        return press ? MouseHook::WM_LBUTTONDOWN : MouseHook::WM_LBUTTONUP;
    if (button == Qt::RightButton)
        return press ? MouseHook::WM_RBUTTONDOWN : MouseHook::WM_RBUTTONUP;
    return 0;
}

// Watches the application's windows and, on X11, the buttons of the whole
// screen. Events are handed to the procedures from the event loop, never
// from inside another event's delivery.
class ZcMouseHookBridge : public QObject
{
public:
    explicit ZcMouseHookBridge(QObject* parent) : QObject(parent) {}

    ~ZcMouseHookBridge() override
    {
        stopX11();
    }

    void setActive(bool active)
    {
        if (active == m_active)
            return;
        m_active = active;
        if (active) {
            qApp->installEventFilter(this);
            startX11();
        } else {
            qApp->removeEventFilter(this);
            stopX11();
            m_pending.clear();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return false;
        // Real input reaches the window first; widgets and synthetic events
        // (those the procedures post themselves) are not input.
        if (!watched->isWindowType() || !event->spontaneous())
            return false;
        const QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        unsigned message = MouseHook::WM_MOUSEMOVE;
        if (type != QEvent::MouseMove) {
            message = buttonMessage(mouse->button(), type == QEvent::MouseButtonPress);
            if (message == 0 || isDuplicate(message, mouse->timestamp()))
                return false;
        }
        enqueue(message, mouse->globalPos());
        return false;
    }

private:
    void enqueue(unsigned message, const QPoint& pos)
    {
        if (m_pending.size() >= 256)
            return;
        m_pending.append(PendingEvent{message, pos});
        if (!m_flushScheduled) {
            m_flushScheduled = true;
            QMetaObject::invokeMethod(this, [this]() { flush(); }, Qt::QueuedConnection);
        }
    }

    void flush()
    {
        m_flushScheduled = false;
        // A procedure may process events and so flush again: own the batch.
        QVector<PendingEvent> batch;
        batch.swap(m_pending);
        for (const PendingEvent& event : qAsConst(batch))
            deliver(event.message, event.pos);
    }

    // The same press seen through the window and through the raw events
    // carries the same server time: the second sighting is dropped.
    bool isDuplicate(unsigned message, unsigned long time)
    {
        if (m_xDisplay) {
            for (const RecentPress& recent : m_recent)
                if (recent.message == message && recent.time == time)
                    return true;
        }
        m_recent[m_recentNext] = RecentPress{message, time};
        m_recentNext = (m_recentNext + 1) % kRecent;
        return false;
    }

    void startX11()
    {
        if (m_xDisplay || QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return;
        int event, error;
        int major = 2, minor = 2;
        if (!XQueryExtension(display, "XInputExtension", &m_xiOpcode, &event, &error) ||
            XIQueryVersion(display, &major, &minor) != Success) {
            XCloseDisplay(display);
            return;
        }
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
        XIEventMask mask;
        mask.deviceid = XIAllMasterDevices;
        mask.mask_len = sizeof(bits);
        mask.mask = bits;
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
        XFlush(display);
        m_xDisplay = display;
        m_xNotifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
        connect(m_xNotifier, &QSocketNotifier::activated, this, [this]() { readX11(); });
    }

    void stopX11()
    {
        delete m_xNotifier;
        m_xNotifier = nullptr;
        if (m_xDisplay)
            XCloseDisplay(m_xDisplay);
        m_xDisplay = nullptr;
    }

    void readX11()
    {
        Display* display = m_xDisplay;
        while (display && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            XGenericEventCookie* cookie = &event.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != m_xiOpcode || !XGetEventData(display, cookie))
                continue;
            if (cookie->evtype == XI_RawButtonPress || cookie->evtype == XI_RawButtonRelease) {
                const XIRawEvent* raw = static_cast<const XIRawEvent*>(cookie->data);
                const bool press = cookie->evtype == XI_RawButtonPress;
                Qt::MouseButton button = Qt::NoButton;
                if (raw->detail == 1)
                    button = Qt::LeftButton;
                else if (raw->detail == 3)
                    button = Qt::RightButton;
                const unsigned message = buttonMessage(button, press);
                if (message != 0 && !isDuplicate(message, raw->time)) {
                    Window root, child;
                    int rootX = 0, rootY = 0, winX, winY;
                    unsigned int buttons;
                    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY,
                                  &buttons);
                    enqueue(message, QPoint(rootX, rootY));
                }
            }
            XFreeEventData(display, cookie);
        }
    }

    static constexpr int kRecent = 8;
    bool m_active = false;
    bool m_flushScheduled = false;
    QVector<PendingEvent> m_pending;
    RecentPress m_recent[kRecent];
    int m_recentNext = 0;
    Display* m_xDisplay = nullptr;
    int m_xiOpcode = 0;
    QSocketNotifier* m_xNotifier = nullptr;
};

QPointer<ZcMouseHookBridge> s_bridge;

void updateBridge()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    if (!s_bridge && !s_entries.isEmpty())
        s_bridge = new ZcMouseHookBridge(app);
    if (s_bridge)
        s_bridge->setActive(!s_entries.isEmpty());
}

} // namespace

namespace MouseHook {

HookHandle install(HookProc proc)
{
    if (!proc)
        return 0;
    const HookHandle handle = s_nextHandle++;
    s_entries.append(Entry{handle, proc});
    updateBridge();
    return handle;
}

bool remove(HookHandle handle)
{
    for (int i = 0; i < s_entries.size(); ++i) {
        if (s_entries[i].handle == handle) {
            s_entries.remove(i);
            updateBridge();
            return true;
        }
    }
    return false;
}

int installedCount()
{
    return s_entries.size();
}

void inject(unsigned message, const QPoint& screenPos)
{
    deliver(message, screenPos);
}

}
