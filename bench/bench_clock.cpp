// The taskbar clock's cost.
//
// 1. One frame (draw, merge, publish, ping) of the clock widget with the skin
//    "Default" at height 40, seconds shown, time advancing 200 ms a frame:
//    against an in-process hook (no second process), and against the real
//    companion (the repaints and the ping then wait for the companion).
//    Reported as wall time and as the CPU time of the program's thread.
// 2. The CPU share of QuilletApp plus its companion, started from the program
//    folder in a scratch HOME, over a run of the given length (after a warm-up),
//    read from /proc/<pid>/stat (utime + stime).
//
// Usage: bench_clock [seconds] [frames]   (defaults 60 and 2000)
// Uses DISPLAY when set, else the offscreen platform.

#include "benchprocess.h"
#include "windowmessages.h"
#include "zchourpaneskin.h"
#include "zchourpaneskininstance.h"
#include "zchourpanewidget.h"
#include "zctimesource.h"
#include "zcsharedmemory.h"
#include "zcskinmanager.h"
#include "zsclockhookheader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtCrypto>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>

using namespace WindowMessages;

namespace {

using BenchProcess::childNamed;
using BenchProcess::processRunNs;
using BenchProcess::processTicks;


qint64 threadCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void runFrames(ZcHourpaneWidget* clock, int frames, const char* label)
{
    // Warm-up: caches, the frame interval, the first full frame.
    for (int i = 0; i < 20; ++i) {
        ZcTimeSource::advance(200);
        QMetaObject::invokeMethod(clock, "onClockUpdate", Qt::DirectConnection);
    }
    QElapsedTimer wall;
    wall.start();
    const qint64 cpu0 = threadCpuNs();
    for (int i = 0; i < frames; ++i) {
        ZcTimeSource::advance(200);
        QMetaObject::invokeMethod(clock, "onClockUpdate", Qt::DirectConnection);
    }
    const double cpuUs = double(threadCpuNs() - cpu0) / frames / 1000.0;
    const double wallUs = double(wall.nsecsElapsed()) / frames / 1000.0;
    std::printf("frame, %s: %.1f us wall, %.1f us CPU of the program's thread\n", label, wallUs, cpuUs);

    // As the clock runs them: one frame every 200 ms, caches gone cold between.
    const int spaced = 25;
    qint64 spacedCpu = 0;
    for (int i = 0; i < spaced; ++i) {
        QThread::msleep(200);
        ZcTimeSource::advance(200);
        const qint64 before = threadCpuNs();
        QMetaObject::invokeMethod(clock, "onClockUpdate", Qt::DirectConnection);
        spacedCpu += threadCpuNs() - before;
    }
    std::printf("frame, %s, 200 ms apart: %.1f us CPU of the program's thread\n", label,
                double(spacedCpu) / spaced / 1000.0);
}

// A hook in this process: the block, the clock window answering paints and pings.
bool frameInProcess(ZcHourpaneWidget* clock, int frames)
{
    ZcSharedMemory block(ClockHook::kBlockName);
    ZcMailbox window(QStringLiteral("TrayClockWClass"));
    window.setHandler([](const ZsWindowMessage& m, LResult* r) {
        if (m.message == ClockHook::WM_CLOCKHOOK_PING)
            *r = ClockHook::kPingAnswer;
        return true;
    });
    if (!block.create(ClockHook::kBlockSize) || !window.isValid() || !block.lock())
        return false;
    ClockHook::header(block.data(), block.size())->clockHeight = 40;
    ClockHook::setClockWindow(block.data(), block.size(), window.handle());
    block.unlock();
    if (sendMessage(clock->nativeHandle(), ClockHook::WM_CLOCKHOOK_ATTACH, 0) != 0)
        return false;
    runFrames(clock, frames, "in-process hook");
    clock->stopClock();
    block.remove();
    return true;
}

bool frameWithCompanion(ZcHourpaneWidget* clock, int frames)
{
    ZcHourpaneWidget::setHookProgram(QStringLiteral(QUILLET_BIN_DIR "/x64/Tickrunner"));
    if (!clock->startClock())
        return false;
    QElapsedTimer wait;
    wait.start();
    while (!(clock->isAttached() && clock->clockSize().height() == 40) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!clock->isAttached())
        return false;
    runFrames(clock, frames, "with the companion");
    return clock->stopClock();
}

bool cpuShare(int seconds)
{
    const QString binDir = QStringLiteral(QUILLET_BIN_DIR);
    QTemporaryDir home;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess app;
    app.setProcessEnvironment(env);
    app.setWorkingDirectory(binDir);
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(binDir + QStringLiteral("/QuilletApp"), QStringList());
    if (!app.waitForStarted(30000))
        return false;
    const qint64 appPid = app.processId();
    qint64 companion = 0;
    QElapsedTimer wait;
    wait.start();
    while (!companion && wait.elapsed() < 10000) {
        QThread::msleep(100);
        companion = childNamed(appPid, "Tickrunner");
    }
    if (!companion) {
        std::fprintf(stderr, "bench_clock: QuilletApp started no companion\n");
        app.kill();
        app.waitForFinished();
        return false;
    }
    QThread::sleep(3); // warm-up: attach, first frames, the 200 ms interval

    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const qint64 app0 = processTicks(appPid);
    const qint64 companion0 = processTicks(companion);
    const qint64 appRun0 = processRunNs(appPid);
    const qint64 companionRun0 = processRunNs(companion);
    QElapsedTimer run;
    run.start();
    QThread::sleep(ulong(seconds));
    const qint64 app1 = processTicks(appPid);
    const qint64 companion1 = processTicks(companion);
    const qint64 appRun1 = processRunNs(appPid);
    const qint64 companionRun1 = processRunNs(companion);
    const double elapsed = run.nsecsElapsed() / 1e9;

    // The companion ends by itself once the program stops answering.
    app.terminate();
    app.waitForFinished(10000);
    wait.restart();
    while (processTicks(companion) >= 0 && wait.elapsed() < 15000)
        QThread::msleep(100);
    if (processTicks(companion) >= 0)
        ::kill(pid_t(companion), SIGKILL);

    if (app0 < 0 || app1 < 0 || companion0 < 0 || companion1 < 0) {
        std::fprintf(stderr, "bench_clock: a process ended during the run\n");
        return false;
    }
    auto share = [&](qint64 ticks) { return 100.0 * double(ticks) / double(ticksPerSecond) / elapsed; };
    std::printf("CPU over %.1f s (%s): QuilletApp %.2f %%, companion %.2f %%, together %.2f %% of one core\n",
                elapsed, env.contains(QStringLiteral("DISPLAY")) ? "display" : "offscreen", share(app1 - app0),
                share(companion1 - companion0), share(app1 - app0 + companion1 - companion0));
    auto runShare = [&](qint64 ns) { return 100.0 * double(ns) / 1e9 / elapsed; };
    std::printf("  by schedstat: QuilletApp %.3f %%, companion %.3f %%, together %.3f %%\n",
                runShare(appRun1 - appRun0), runShare(companionRun1 - companionRun0),
                runShare(appRun1 - appRun0 + companionRun1 - companionRun0));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(images);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int seconds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    const int frames = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 2000;

    // A private runtime folder and registry for the in-process part.
    QTemporaryDir scratch;
    QFile::setPermissions(scratch.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path() + QStringLiteral("/config")));
    if (qEnvironmentVariableIsEmpty("QUILLET_SETTINGS_KEY")) {
        QFile ini(QStringLiteral(QUILLET_BIN_DIR "/quillet.ini"));
        if (ini.open(QIODevice::ReadOnly))
            for (const QByteArray& line : ini.readAll().split('\n'))
                if (line.startsWith("SettingsKey="))
                    qputenv("QUILLET_SETTINGS_KEY", line.mid(12).trimmed());
    }

    QApplication app(argc, argv);
    QCA::Initializer crypto;
    QDir::setCurrent(QStringLiteral(QUILLET_BIN_DIR));
    ZcSkinManager::instance()->setRootFolder(QStringLiteral("Skins"));

    ZcHourpaneWidget* clock = ZcHourpaneWidget::instance();
    clock->setSkin(QStringLiteral("Default"));
    if (!clock->skin()) {
        std::fprintf(stderr, "bench_clock: no skin \"Default\" in %s/Skins\n", QUILLET_BIN_DIR);
        return 1;
    }
    ZcTimeSource::setFixed(QDateTime(QDate(2024, 5, 17), QTime(10, 8, 0)));
    // The frames are driven by the bench alone: the clock's timer is stopped.
    clock->stopClock();

    bool ok = frameInProcess(clock, frames);
    ok = frameWithCompanion(clock, frames) && ok;
    ZcTimeSource::reset();
    ok = cpuShare(seconds) && ok;
    return ok ? 0 : 1;
}
