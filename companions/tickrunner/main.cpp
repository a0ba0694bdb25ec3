// Tickrunner: the taskbar companion of the clock.
//
//   Tickrunner <clock window handle> [--edge bottom|top|left|right]
//              [--thickness <pixels>] [--watch-interval <ms>] [--script <file>]
//
// Ends on SIGTERM or SIGINT, on a close message to its windows, when the clock
// window stops answering, or at a scripted "quit". Exit codes: 0 ended,
// 1 could not start or attach, 2 bad command line or script, 3 no room in
// /dev/shm for the clock block (ClockHook::kNoRoomExitCode).

#include "fontteardown.h"
#include "zcterminationsignals.h"
#include "zctickrunner.h"
#include "zsclockhookheader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

namespace {

bool parseEdge(const QString& text, Qt::Alignment* edge)
{
    if (text == "bottom")
        *edge = Qt::AlignBottom;
    else if (text == "top")
        *edge = Qt::AlignTop;
    else if (text == "left")
        *edge = Qt::AlignLeft;
    else if (text == "right")
        *edge = Qt::AlignRight;
    else
        return false;
    return true;
}

bool parseInt(const QString& text, int low, int high, int* value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

int usage(const QString& error)
{
    QTextStream(stderr) << "Tickrunner: " << error << "\n"
                        << "usage: Tickrunner <clock window handle> [--edge bottom|top|left|right] "
                           "[--thickness <pixels>] [--watch-interval <ms>] [--script <file>]\n";
    return 2;
}

}

int main(int argc, char** argv)
{
    // The strip is painted by the raster engine alone: no GL integration (and
    // none of the GL drivers it would map) is loaded.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Its repaints are a few small rectangles: sent over the X connection
    // they need no shared-memory completion round trip (a wake-up each).
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // A message is served with its socket's notifier paused; the plain event
    // dispatcher pauses and resumes one without waking its own loop once more
    // each time, as the GLib one does.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    // Without a session bus there is none to start for the strip.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    const QCommandLineOption edgeOption("edge", "Screen edge of the strip.", "edge", "bottom");
    const QCommandLineOption thicknessOption("thickness", "Thickness of the strip in pixels.", "pixels",
                                             QString::number(kDefaultTaskbarThickness));
    const QCommandLineOption watchOption("watch-interval", "Milliseconds between checks of the clock window.", "ms",
                                         "2000");
    const QCommandLineOption scriptOption("script", "Steps of a headless run.", "file");
    parser.addOptions({edgeOption, thicknessOption, watchOption, scriptOption});
    parser.addPositionalArgument("handle", "The clock window's handle in decimal.");
    if (!parser.parse(QApplication::arguments()))
        return usage(parser.errorText());

    ZcTickrunner::ZsOptions options;
    bool ok = false;
    const QStringList positional = parser.positionalArguments();
    const qulonglong handle = positional.value(0).toULongLong(&ok, 10);
    if (positional.size() != 1 || !ok || handle == 0 || handle > 0xFFFFFFFFull)
        return usage("expected one clock window handle in decimal");
    options.clockWidget = WindowMessages::WindowHandle(handle);
    if (!parseEdge(parser.value(edgeOption), &options.edge))
        return usage("unknown edge " + parser.value(edgeOption));
    if (!parseInt(parser.value(thicknessOption), 1, 4096, &options.thickness))
        return usage("the thickness must be 1 to 4096");
    if (!parseInt(parser.value(watchOption), 100, 600000, &options.watchInterval))
        return usage("the watch interval must be 100 to 600000 ms");
    QString error;
    if (parser.isSet(scriptOption) && !options.script.load(parser.value(scriptOption), &error))
        return usage(error);

    ZcTerminationSignals termination;
    if (!termination.isValid()) {
        qWarning("Tickrunner: cannot catch signals");
        return 1;
    }
    ZcTickrunner runner(options);
    QObject::connect(&termination, &ZcTerminationSignals::terminationRequested, &runner, [&runner] { runner.finish(0); });
    if (!runner.setUp())
        return runner.blockLackedRoom() ? ClockHook::kNoRoomExitCode : 1;
    QMetaObject::invokeMethod(&runner, &ZcTickrunner::attach, Qt::QueuedConnection);
    const int result = app.exec();
    lightenFontTeardown();
    return result;
}
