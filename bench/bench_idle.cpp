// The clock at rest, side by side with xclock: QuilletApp (with its companion)
// and "xclock -d -update 1" on one private Xvfb, each in a fresh HOME, for the
// given run. QuilletApp counts with every process it started (the helper of
// its path jobs too). For each it prints the CPU share of one core (the kernel's
// per-task accounting: /proc/<pid>/task/*/schedstat), the voluntary context
// switches a second (its wake-ups), the PSS (/proc/<pid>/smaps_rollup; pages
// shared with other processes, such as other Qt programs running, count in
// part, so it varies with what else runs), the pages it has alone, and the
// time from exec to its first frame: the clock's first published rectangle
// in the shared clock block, xclock's window shown.
//
// Aims for QuilletApp plus companion: under 0.1 % of one core with seconds
// shown, under 3 wake-ups a second, PSS under 35 MiB, first frame under 150 ms.
// Not a pass/fail check: it prints what it measured.
//
// With "opened" the calendar popup (through the clock's left-click message)
// and the settings window (through the clock's right-click menu, its first
// entry chosen with xdotool) are shown and closed again before the
// measurement. With "pinned" a note is pinned to
// the desktop before the start (by the sticky-note test's peer, as the
// program itself pins one), so the program starts with its sticky note shown.
//
// Usage: bench_idle [seconds] [opened|pinned]   (default 60; needs Xvfb and
// xclock, and xdotool for "opened")

#include "benchclockblock.h"
#include "benchprocess.h"
#include "windowmessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <unistd.h>

namespace {

struct ZsSample
{
    qint64 runNs = 0;     // on a CPU, all threads
    qint64 voluntary = 0; // context switches, all threads
    bool alive = false;
};

ZsSample sample(qint64 pid)
{
    ZsSample s;
    s.runNs = BenchProcess::processRunNs(pid);
    s.voluntary = BenchProcess::voluntarySwitches(pid);
    s.alive = s.runNs >= 0 && s.voluntary >= 0;
    return s;
}

// The parent of a process (/proc/<pid>/stat, field 4); 0 when it is gone.
qint64 parentOf(qint64 pid)
{
    const QByteArray stat = BenchProcess::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

// `pid` and every process it started, theirs too, but those of `apart`.
QList<qint64> processTree(qint64 pid, qint64 apart)
{
    QList<qint64> tree{pid};
    QHash<qint64, qint64> parents;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 process = entry.toLongLong(&ok);
        if (ok)
            parents.insert(process, parentOf(process));
    }
    for (int at = 0; at < tree.size(); ++at) {
        for (auto it = parents.constBegin(); it != parents.constEnd(); ++it) {
            if (it.value() == tree.at(at) && it.key() != apart)
                tree << it.key();
        }
    }
    return tree;
}

// The sum over processes; alive while the first is.
ZsSample sample(const QList<qint64>& pids)
{
    ZsSample sum;
    for (const qint64 pid : pids) {
        const ZsSample one = sample(pid);
        if (pid == pids.first())
            sum.alive = one.alive;
        if (one.alive) {
            sum.runNs += one.runNs;
            sum.voluntary += one.voluntary;
        }
    }
    return sum;
}

// A value of /proc/<pid>/smaps_rollup in KiB; 0 when the process is gone.
qint64 rollupKiB(qint64 pid, const QByteArray& field)
{
    for (const QByteArray& line : BenchProcess::readFile(QStringLiteral("/proc/%1/smaps_rollup").arg(pid)).split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Proportional set size in KiB: pages shared with other processes count in part.
qint64 pssKiB(qint64 pid)
{
    return rollupKiB(pid, "Pss");
}

// Pages of the process alone (not shared with any other) in KiB.
qint64 ussKiB(qint64 pid)
{
    return rollupKiB(pid, "Private_Clean") + rollupKiB(pid, "Private_Dirty");
}

qint64 pssKiB(const QList<qint64>& pids)
{
    qint64 sum = 0;
    for (const qint64 pid : pids)
        sum += pssKiB(pid);
    return sum;
}

qint64 ussKiB(const QList<qint64>& pids)
{
    qint64 sum = 0;
    for (const qint64 pid : pids)
        sum += ussKiB(pid);
    return sum;
}

// The GL integration and drivers a process mapped (none for a raster-only one).
QStringList glMapped(qint64 pid)
{
    QStringList found;
    for (const QByteArray& line : BenchProcess::readFile(QStringLiteral("/proc/%1/maps").arg(pid)).split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.indexOf('/') >= 0 && !found.contains(path)
            && (path.contains(QLatin1String("xcbglintegrations")) || path.contains(QLatin1String("/dri/"))
                || path.contains(QLatin1String("libLLVM")) || path.contains(QLatin1String("libgallium"))))
            found << path;
    }
    return found;
}

// When a process started, in clock ticks since boot (/proc/<pid>/stat, field 22).
qint64 startTicks(qint64 pid)
{
    const QByteArray stat = BenchProcess::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(19).toLongLong();
}

// The shown top-level windows of the class on the display.
QList<Window> shownWindows(Display* display, const char* windowClass)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    QList<Window> shown;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return shown;
    for (unsigned i = 0; i < count; ++i) {
        XClassHint hint;
        if (!XGetClassHint(display, children[i], &hint))
            continue;
        XWindowAttributes attributes;
        if (qstrcmp(hint.res_class, windowClass) == 0 && XGetWindowAttributes(display, children[i], &attributes)
            && attributes.map_state == IsViewable)
            shown << children[i];
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    if (children)
        XFree(children);
    return shown;
}

bool windowShown(Display* display, const char* windowClass)
{
    return !shownWindows(display, windowClass).isEmpty();
}

// Waits up to ten seconds for the number of shown windows of the class to pass `count`.
bool waitForMoreWindows(Display* display, const char* windowClass, int count)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 10000) {
        if (shownWindows(display, windowClass).size() > count)
            return true;
        QThread::msleep(20);
    }
    return false;
}

// Asks every shown window of the class to close, as a window manager's close button would.
void closeWindows(Display* display, const char* windowClass)
{
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    for (Window window : shownWindows(display, windowClass)) {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XFlush(display);
}

// Shows and closes the calendar popup and the settings window of the running program.
bool openAndClose(Display* display, qint64 companion, const QProcessEnvironment& env)
{
    // The companion is started with the clock's window handle.
    const QList<QByteArray> arguments = BenchProcess::readFile(QStringLiteral("/proc/%1/cmdline").arg(companion)).split('\0');
    const WindowMessages::WindowHandle clock = arguments.value(1).toUInt();
    const int before = shownWindows(display, "QuilletApp").size();
    WindowMessages::sendMessage(clock, ClockHook::WM_CLOCKHOOK_LBUTTON, 0, ClockHook::packPoint(QPoint(10, 10)));
    if (!waitForMoreWindows(display, "QuilletApp", before))
        return false;
    QThread::sleep(1);
    closeWindows(display, "QuilletApp");
    QThread::sleep(1);

    // The clock's menu, and its first entry (the settings window's clock
    // page) chosen by the keyboard, as a user would.
    WindowMessages::sendMessage(clock, ClockHook::WM_CLOCKHOOK_RBUTTON, 0, ClockHook::packPoint(QPoint(200, 200)));
    if (!waitForMoreWindows(display, "QuilletApp", before))
        return false;
    QThread::msleep(300);
    QProcess keys;
    keys.setProcessEnvironment(env);
    keys.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
    keys.waitForFinished(10000);
    QThread::msleep(300);
    if (!waitForMoreWindows(display, "QuilletApp", before))
        return false;
    QThread::sleep(2);
    closeWindows(display, "QuilletApp");
    QThread::sleep(1);
    return shownWindows(display, "QuilletApp").size() <= before;
}

// Pins one note to the desktop in the program's fresh HOME, as the program would.
bool pinNote(const QProcessEnvironment& env)
{
    QProcessEnvironment pinEnv = env;
    const QSettings ini(QStringLiteral(QUILLET_BIN_DIR "/quillet.ini"), QSettings::IniFormat);
    pinEnv.insert(QStringLiteral("QUILLET_SETTINGS_KEY"), ini.value(QStringLiteral("Crypto/SettingsKey")).toString());
    QProcess pin;
    pin.setProcessEnvironment(pinEnv);
    pin.setWorkingDirectory(QStringLiteral(QUILLET_BIN_DIR));
    pin.setProcessChannelMode(QProcess::ForwardedChannels);
    // Away from the pointer, which rests in the middle of the screen.
    pin.start(QStringLiteral(QUILLET_NOTEPIN), {QStringLiteral("40"), QStringLiteral("40")});
    return pin.waitForFinished(20000) && pin.exitStatus() == QProcess::NormalExit && pin.exitCode() == 0;
}

void report(const char* name, qint64 pssKiB, qint64 ussKiB, const ZsSample& start, const ZsSample& end, double seconds,
            double firstFrameMs)
{
    std::printf("  %-24s CPU %.3f %% of one core, %5.2f wake-ups/s, PSS %5.1f MiB (its own %5.1f)", name,
                100.0 * double(end.runNs - start.runNs) / 1e9 / seconds,
                double(end.voluntary - start.voluntary) / seconds, double(pssKiB) / 1024.0, double(ussKiB) / 1024.0);
    if (firstFrameMs >= 0)
        std::printf(", first frame %.0f ms after exec", firstFrameMs);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    const bool opened = argc > 2 && qstrcmp(argv[2], "opened") == 0;
    const bool pinned = argc > 2 && qstrcmp(argv[2], "pinned") == 0;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xclock = QStandardPaths::findExecutable(QStringLiteral("xclock"));
    if (xvfb.isEmpty() || xclock.isEmpty()) {
        std::fprintf(stderr, "bench_idle: needs Xvfb and xclock\n");
        return 1;
    }

    // The clock's runtime folder, shared with QuilletApp to read its block.
    QTemporaryDir scratch;
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QCoreApplication application(argc, argv);

    // A private display.
    int number = 90;
    while (number < 140 && QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    const QString display = QStringLiteral(":%1").arg(number);
    QProcess server;
    server.start(xvfb, {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QElapsedTimer wait;
    wait.start();
    while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) && wait.elapsed() < 10000)
        QThread::msleep(20);
    Display* x = XOpenDisplay(display.toLatin1().constData());
    if (!x) {
        std::fprintf(stderr, "bench_idle: Xvfb did not start on %s\n", qPrintable(display));
        return 1;
    }

    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.insert(QStringLiteral("DISPLAY"), display);
    base.remove(QStringLiteral("QT_QPA_PLATFORM"));
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));

    // QuilletApp from its folder, in a fresh HOME.
    QProcess app;
    double appFirstFrameMs = -1;
    QProcessEnvironment env = base;
    env.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home-clock")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("home-clock/.config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QDir().mkpath(scratch.filePath(QStringLiteral("home-clock")));
    app.setProcessEnvironment(env);
    const QProcessEnvironment appEnv = env;
    if (pinned && !pinNote(env)) {
        std::fprintf(stderr, "bench_idle: no note could be pinned\n");
        return 1;
    }
    app.setWorkingDirectory(QStringLiteral(QUILLET_BIN_DIR));
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    ZcSharedMemory block(ClockHook::kBlockName);
    QElapsedTimer exec;
    exec.start();
    app.start(QStringLiteral(QUILLET_BIN_DIR "/QuilletApp"), QStringList());
    while (exec.elapsed() < 10000 && app.state() != QProcess::NotRunning) {
        if (BenchClockBlock::clockPublished(&block)) {
            appFirstFrameMs = exec.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    block.detach();

    // xclock in a fresh HOME of its own.
    QProcess other;
    double otherFirstFrameMs = -1;
    env = base;
    env.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home-xclock")));
    QDir().mkpath(scratch.filePath(QStringLiteral("home-xclock")));
    other.setProcessEnvironment(env);
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    exec.restart();
    other.start(xclock, {QStringLiteral("-d"), QStringLiteral("-update"), QStringLiteral("1")});
    while (exec.elapsed() < 10000 && other.state() != QProcess::NotRunning) {
        if (windowShown(x, "XClock")) {
            otherFirstFrameMs = exec.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500);
    }

    qint64 companion = 0;
    wait.restart();
    while (!companion && wait.elapsed() < 10000) {
        QThread::msleep(50);
        companion = BenchProcess::childNamed(app.processId(), "Tickrunner");
    }
    if (appFirstFrameMs < 0 || otherFirstFrameMs < 0 || !companion) {
        std::fprintf(stderr, "bench_idle: %s\n",
                     appFirstFrameMs < 0 ? "QuilletApp published no frame"
                     : !companion        ? "QuilletApp started no companion"
                                         : "xclock showed no window");
    }

    if (pinned) {
        // The sticky note shows once the notes are read, after the first frame.
        wait.restart();
        while (!windowShown(x, "QuilletApp") && wait.elapsed() < 10000)
            QThread::msleep(50);
        std::printf(windowShown(x, "QuilletApp") ? "A sticky note is pinned and shown.\n"
                                                 : "bench_idle: the pinned sticky note did not show\n");
    }
    if (opened) {
        if (!openAndClose(x, companion, appEnv))
            std::fprintf(stderr, "bench_idle: the popup or the settings window did not show and close\n");
        std::printf("The calendar popup and the settings window were shown and closed.\n");
    }
    QThread::sleep(3); // warm-up
    const qint64 appPid = app.processId();
    const qint64 xclockPid = other.processId();
    // The program counts with every process it started (the helper of its
    // path jobs too), its companion apart.
    const QList<qint64> program = processTree(appPid, companion);
    const ZsSample app0 = sample(program);
    const ZsSample companion0 = sample(companion);
    const ZsSample xclock0 = sample(xclockPid);
    QElapsedTimer run;
    run.start();
    QThread::sleep(ulong(seconds));
    const ZsSample app1 = sample(program);
    const ZsSample companion1 = sample(companion);
    const ZsSample xclock1 = sample(xclockPid);
    const double elapsed = run.nsecsElapsed() / 1e9;

    std::printf("At rest on one Xvfb for %.1f s:\n", elapsed);
    const QByteArray programName = QStringLiteral("QuilletApp (%1 processes)").arg(program.size()).toLatin1();
    report(programName.constData(), pssKiB(program), ussKiB(program), app0, app1, elapsed, -1);
    report("its companion", pssKiB(companion), ussKiB(companion), companion0, companion1, elapsed, -1);
    const ZsSample together0{app0.runNs + companion0.runNs, app0.voluntary + companion0.voluntary, true};
    const ZsSample together1{app1.runNs + companion1.runNs, app1.voluntary + companion1.voluntary, true};
    report("QuilletApp + companion", pssKiB(program) + pssKiB(companion), ussKiB(program) + ussKiB(companion), together0, together1, elapsed,
           appFirstFrameMs);
    report("xclock -d -update 1", pssKiB(xclockPid), ussKiB(xclockPid), xclock0, xclock1, elapsed, otherFirstFrameMs);
    const QStringList gl = glMapped(companion);
    std::printf("  (the companion mapped %s)\n",
                gl.isEmpty() ? "no GL integration or driver" : qPrintable(gl.join(QLatin1String(", "))));
    std::printf("  (QuilletApp started its companion %.0f ms after its own exec)\n",
                1000.0 * double(startTicks(companion) - startTicks(appPid)) / double(sysconf(_SC_CLK_TCK)));
    std::printf("Aims for QuilletApp + companion: under 0.1 %% of one core, under 3 wake-ups/s, "
                "PSS under 35 MiB, first frame under 150 ms.\n");
    const bool ran = app1.alive && companion1.alive && xclock1.alive;

    other.terminate();
    app.terminate();
    other.waitForFinished(5000);
    app.waitForFinished(10000);
    // The companion ends by itself once the program stops answering.
    wait.restart();
    while (sample(companion).alive && wait.elapsed() < 10000)
        QThread::msleep(100);
    XCloseDisplay(x);
    server.terminate();
    server.waitForFinished(5000);
    return ran ? 0 : 1;
}
