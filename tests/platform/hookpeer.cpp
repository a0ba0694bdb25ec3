// The X11 side of the mouse-hook tests: a 100 x 100 window at (0, 0) and a
// hook printing "<message> <x> <y>" for every button event; "ready" once the
// window is up. Ends when stdin closes.
#include "mousehook.h"
#include "peerio.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

static long printButtons(int code, unsigned message, const MouseHook::ZsMouseRecord* record)
{
    if (code >= 0 && message != MouseHook::WM_MOUSEMOVE)
        PeerIo::printLine("%u %d %d", message, record->pt.x(), record->pt.y());
    return 0;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 100, 100);
    window.show();
    if (MouseHook::install(printButtons) == 0)
        return 3;
    QTimer::singleShot(500, []() { PeerIo::printLine("ready"); });
    PeerIo::quitWhenStdinCloses(&app);
    return app.exec();
}
