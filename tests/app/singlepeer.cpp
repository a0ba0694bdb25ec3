// The instances of the single-instance tests. Usage: singlepeer <id> <mode> [text]
// An id of "-" takes the program's own identity. Prints "primary" or
// "running" first ("running on <display>" when that is another display). A mode "timed-<mode>" (id "-") takes the guard after the
// application is made and prints "guard <ms>" next, how long that took.
// Modes: "check" ends at once; "send"
// sends text to the running instance and prints "sent 1|0"; "hold" keeps the
// primary running with a minimised activation window until stdin closes and
// prints "message <text> minimized <0|1> active <0|1>" for each message.
#include "peerio.h"
#include "zcsingleapplication.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QString id = QString::fromUtf8(argv[1]);
    QByteArray mode = argv[2];
    const bool timed = mode.startsWith("timed-");
    std::unique_ptr<ZcSingleApplication> made;
    qint64 guardMs = 0;
    if (timed) {
        mode = mode.mid(6);
        made.reset(new ZcSingleApplication(ZcSingleApplication::GuardLater, argc, argv));
        QElapsedTimer clock;
        clock.start();
        made->startGuard();
        guardMs = clock.elapsed();
    } else if (id == "-") {
        made.reset(new ZcSingleApplication(argc, argv));
    } else {
        made.reset(new ZcSingleApplication(id, argc, argv));
    }
    ZcSingleApplication& app = *made;
    const QString display = app.runningDisplay();
    if (app.isRunning() && !display.isEmpty() && display != qEnvironmentVariable("DISPLAY"))
        PeerIo::printLine("running on %s", display.toUtf8().constData());
    else
        PeerIo::printLine("%s", app.isRunning() ? "running" : "primary");
    if (timed)
        PeerIo::printLine("guard %lld", guardMs);
    if (mode == "send" && app.isRunning())
        PeerIo::printLine("sent %d", app.sendMessage(QString::fromUtf8(argc > 3 ? argv[3] : "")) ? 1 : 0);
    if (mode != "hold" || app.isRunning())
        return 0;

    QWidget window;
    window.resize(200, 100);
    window.showMinimized();
    app.setActivationWindow(&window, true);
    QObject::connect(&app, &ZcSingleApplication::messageReceived, [&](const QString& text) {
        QTimer::singleShot(100, [&window, text]() {
            PeerIo::printLine("message %s minimized %d active %d", text.toUtf8().constData(),
                              window.isMinimized() ? 1 : 0, window.isActiveWindow() ? 1 : 0);
        });
    });
    PeerIo::quitWhenStdinCloses(&app);
    return app.exec();
}
