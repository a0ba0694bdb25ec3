#ifndef MOUSEHOOK_H
#define MOUSEHOOK_H

#include <QPoint>
#include <QtGlobal>

// Stand-in for the low-level mouse hook (WH_MOUSE_LL): moves and presses
// anywhere on the desktop are reported to every installed procedure, on the
// GUI thread, and never swallowed. Linux: an application-wide event filter
// for our own windows plus, on X11, XInput2 raw button events of the root
// window; under offscreen only injected events arrive.
namespace MouseHook {

enum Message : unsigned {
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205
};

// The low-level record: the screen point of the event.
struct ZsMouseRecord {
    QPoint pt;
};

// code >= 0 for an event to process; message is one of Message.
typedef long (*HookProc)(int code, unsigned message, const ZsMouseRecord* record);
typedef quintptr HookHandle;

// Installs a procedure; returns its handle (never 0 on success, 0 on failure).
HookHandle install(HookProc proc);
// Removes it; false for an unknown handle.
bool remove(HookHandle handle);
// Number of installed procedures.
int installedCount();

// Test seam: deliver an event to every installed procedure as the system would.
void inject(unsigned message, const QPoint& screenPos);

}

#endif
