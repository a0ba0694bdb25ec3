// The instances of the single-instance tests. Usage: singlepeer <id> <mode> [text]
// An id of "-" takes the identity of the program's path. Prints "primary" or
// "running" first. Modes: "check" ends at once; "send"
// sends text to the running instance and prints "sent 1|0"; "hold" keeps the
// primary running with a minimised activation window until stdin closes and
// prints "message <text> minimized <0|1> active <0|1>" for each message.
#include "peerio.h"
#include "zcsingleapplication.h"

#include <QTimer>
#include <QWidget>

#include <memory>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QString id = QString::fromUtf8(argv[1]);
    const QByteArray mode = argv[2];
    std::unique_ptr<ZcSingleApplication> made;
    if (id == "-")
        made.reset(new ZcSingleApplication(argc, argv));
    else
        made.reset(new ZcSingleApplication(id, argc, argv));
    ZcSingleApplication& app = *made;
    PeerIo::printLine("%s", app.isRunning() ? "running" : "primary");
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
