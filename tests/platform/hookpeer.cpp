// The X11 side of the mouse-hook tests: a 100 x 100 window at (0, 0) and a
// hook printing "<message> <x> <y>" for every button event; "ready" once the
// window is up. Ends when stdin closes.
#include "mousehook.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

static long printButtons(int code, unsigned message, const MouseHook::ZsMouseRecord* record)
{
    if (code >= 0 && message != MouseHook::WM_MOUSEMOVE) {
        std::printf("%u %d %d\n", message, record->pt.x(), record->pt.y());
        std::fflush(stdout);
    }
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
    QTimer::singleShot(500, []() {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&]() {
        char buffer[64];
        if (::read(0, buffer, sizeof(buffer)) <= 0)
            app.quit();
    });
    return app.exec();
}
