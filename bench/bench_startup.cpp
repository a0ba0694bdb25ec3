// Start-up time of QuilletApp in a scratch HOME, twice: with an empty
// database and with one holding alarms of mixed kinds, notes and diary
// entries (some with pictures) and to-dos of today (by default 1,000, 10,000
// and 1,000). Prints the median wall and CPU time of several runs of each and
// the ratio of the wall times (aim: under 1.5).
// Usage: bench_startup [bin folder] [runs] [loop|window|notes|frame|exit]
//                      [--alarms N] [--notes N] [--todos N] [--rest MS]
//   loop   (default) from process start until its event loop runs; the
//          program leaves at once (QUILLET_QUIT_WHEN_STARTED)
//   window the program reads its data, then shows the settings window: the
//          time from that request until its event loop is quiet again
//   notes  as window, the window opened on the notes and diary page
//   frame  from process start to the clock's first published rectangle in the
//          shared clock block (with its companion, on a private Xvfb when no
//          DISPLAY is set)
//   exit   the program rests a while after its first frame (by default past
//          the check for missed alarms; --rest 0 asks while the data are read
//          after that frame), then gets SIGTERM: the time from the signal to
//          the process gone
// CPU time is the program's own (all its threads), read from /proc up to the
// measured point; it shows the work where the machine is loaded.
//        bench_startup [bin folder] --fill DIR [--alarms N] [--notes N] [--todos N]
// writes such a filled HOME into DIR (DIR/.Quillet) and leaves, for other
// tools to start the program on (HOME=DIR).
#include "alarmoptions.h"
#include "benchalarms.h"
#include "benchclockblock.h"
#include "benchprocess.h"
#include "database.h"
#include "registeralarmkinds.h"
#include "zcalarminstance.h"
#include "zcalarmmanager.h"
#include "zcdatafolder.h"
#include "zcnote.h"
#include "zctimesource.h"
#include "zctodo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDjango.h>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtCrypto>

#include <algorithm>
#include <unistd.h>

namespace {

enum class ZeMode { Loop, Window, Notes, Frame, Exit };

// How much the filled database holds.
struct ZsFill
{
    int alarms = 1000;
    int notes = 10000;
    int todos = 1000;
};

// How long the exit mode lets the program rest after its first frame by
// default: past the check for missed alarms five seconds after the alarms
// are read.
const int kRestMs = 8000;

// A PNG of noise, so its bytes do not shrink to nothing.
QByteArray notePicture(int seed)
{
    QImage image(96, 64, QImage::Format_RGB32);
    quint32 value = quint32(seed) * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            value = value * 1103515245u + 12345u;
            image.setPixel(x, y, value >> 8);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Fills the program's database in `home` as the program itself would have.
bool fillDatabase(const QString& home, const ZsFill& fill)
{
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    ZcDataFolder::create();
    const bool opened = openDefaultDatabase(ZcDataFolder::databaseFile()) == ZeDatabaseStatus::Opened;
    qputenv("HOME", savedHome);
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!opened)
        return false;
    QDjango::setDatabase(db);

    db.transaction();
    ZcAlarmManager* alarms = ZcAlarmManager::instance();
    registerAlarmKinds(alarms);
    const QDateTime now = ZcTimeSource::now();
    const int digits = QString::number(qMax(fill.alarms - 1, 0)).size();
    for (int i = 0; i < fill.alarms; ++i) {
        const int type = i % 9 + 1;
        ZcAlarmInstance* instance = alarms->createAlarm(QStringLiteral("alarm %1").arg(i, digits, 10, QLatin1Char('0')), type);
        applyAlarmOptions(instance->alarm(), BenchAlarms::optionsFor(type, i));
        // Nothing missed before the start.
        instance->setE_lastActive(now);
        instance->save();
    }

    QDjango::registerModel<ZcNote>().createTable();
    const QStringList words = {"garden", "meeting", "recipe", "travel", "invoice", "birthday", "project", "book"};
    QString body;
    for (int i = 0; i < 40; ++i)
        body += QStringLiteral("Some formatted text of the note, word %1 of a longer paragraph. ").arg(i);
    for (int i = 0; i < fill.notes; ++i) {
        ZcNote note;
        note.setTitle(QStringLiteral("Note %1 about %2").arg(i).arg(words.at(i % words.size())));
        note.setDateTime(now.addSecs(-60 * i));
        note.setText(QStringLiteral("<html><body><p>%1</p><p>%2</p></body></html>").arg(i).arg(body));
        note.setExcerpt(ZcNote::excerptOf(body));
        note.setTags(QStringLiteral("%1 tag%2").arg(words.at((i * 7) % words.size())).arg(i % 50));
        note.setIsDiaryEntry(i % 3 == 0);
        if (i % 20 == 0)
            note.setImages({{ZcNote::imageKey(notePicture(i)), notePicture(i)}});
        note.save();
    }

    QDjango::registerModel<ZcTodo>().createTable();
    const QDate today = ZcTimeSource::today();
    for (int i = 0; i < fill.todos; ++i) {
        ZcTodo todo(today, QStringLiteral("To-do %1: %2").arg(i).arg(words.at(i % words.size())));
        todo.setPriority(i % 3 + 1);
        todo.save();
    }
    const bool committed = db.commit();
    db.close();
    return committed;
}

// A private Xvfb; its display name, empty when none started.
QString startDisplay(QProcess* server)
{
    server->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    QByteArray number;
    while (!number.contains('\n') && server->waitForReadyRead(10000))
        number += server->readAllStandardOutput();
    return number.trimmed().isEmpty() ? QString() : QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

// The program's own CPU time in milliseconds, ended threads included; -1 when it is gone.
double cpuMs(qint64 pid)
{
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const qint64 ticks = BenchProcess::processTicks(pid);
    return ticks < 0 ? -1 : ticks * 1000.0 / ticksPerSecond;
}

// Waits for the process to end, reading its CPU time until it is gone; the
// last reading, or -1 when it did not end in time.
double waitWithCpu(QProcess* p, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    double cpu = cpuMs(p->processId());
    while (waited.elapsed() < timeoutMs) {
        if (p->waitForFinished(1))
            return cpu;
        const double now = cpuMs(p->processId());
        if (now >= 0)
            cpu = now;
    }
    return -1;
}

struct ZsMeasure
{
    double wallMs = -1;
    double cpuMs = -1;
};

// One run of the program; the wall and CPU time to the measured point (both
// -1 when it failed). The runtime folder is this process's own, shared with
// the program to read its clock block.
ZsMeasure startOnce(const QString& binDir, QProcessEnvironment env, ZeMode mode, int restMs, QString* problem)
{
    ZcSharedMemory block(ClockHook::kBlockName);
    // No block of an earlier run is taken for this one's.
    block.remove();
    const bool window = mode == ZeMode::Window || mode == ZeMode::Notes;
    if (mode == ZeMode::Loop || window)
        env.insert("QUILLET_QUIT_WHEN_STARTED", mode == ZeMode::Window ? "settings" : mode == ZeMode::Notes ? "notes" : "1");

    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(binDir);
    QElapsedTimer t;
    t.start();
    p.start(binDir + "/QuilletApp", QStringList());
    ZsMeasure measured;
    double endCpu = -1;
    if (window) {
        // The program announces on its error channel when it asks for the
        // window (its data read) and when the work that brought is done.
        p.setReadChannel(QProcess::StandardError);
        QByteArray seen;
        double askedMs = -1;
        double askedCpu = -1;
        while (measured.wallMs < 0 && p.waitForReadyRead(60000)) {
            seen += p.readAllStandardError();
            if (askedMs < 0 && seen.contains("settings window asked")) {
                askedMs = t.nsecsElapsed() / 1e6;
                askedCpu = cpuMs(p.processId());
            }
            if (askedMs >= 0 && seen.contains("settings window shown")) {
                measured.wallMs = t.nsecsElapsed() / 1e6 - askedMs;
                const double shownCpu = cpuMs(p.processId());
                measured.cpuMs = shownCpu < 0 || askedCpu < 0 ? -1 : shownCpu - askedCpu;
            }
        }
    } else if (mode == ZeMode::Frame || mode == ZeMode::Exit) {
        while (t.elapsed() < 30000 && p.state() != QProcess::NotRunning) {
            if (BenchClockBlock::clockPublished(&block)) {
                measured.wallMs = t.nsecsElapsed() / 1e6;
                measured.cpuMs = cpuMs(p.processId());
                break;
            }
            QThread::usleep(500);
        }
        block.detach();
        if (mode == ZeMode::Exit && measured.wallMs >= 0) {
            // At rest (or still reading its data), then asked to leave.
            QThread::msleep(restMs);
            const double restCpu = cpuMs(p.processId());
            QElapsedTimer leaving;
            leaving.start();
            p.terminate();
            endCpu = waitWithCpu(&p, 60000);
            measured.wallMs = leaving.nsecsElapsed() / 1e6;
            measured.cpuMs = endCpu < 0 || restCpu < 0 ? -1 : endCpu - restCpu;
        } else {
            // The program stops its companion as it leaves.
            p.terminate();
        }
    } else {
        endCpu = waitWithCpu(&p, 30000);
        measured.wallMs = t.nsecsElapsed() / 1e6;
        measured.cpuMs = endCpu;
    }
    const bool ended = p.state() == QProcess::NotRunning || p.waitForFinished(60000);
    if (!ended || p.exitCode() != 0 || measured.wallMs < 0 || measured.cpuMs < 0) {
        *problem = QStringLiteral("QuilletApp did not start and quit cleanly (exit code %1): %2")
                       .arg(p.exitCode())
                       .arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return ZsMeasure();
    }
    return measured;
}

// The median and range of some runs.
struct ZsRuns
{
    double median = 0;
    double low = 0;
    double high = 0;

    static ZsRuns of(QList<double> values)
    {
        std::sort(values.begin(), values.end());
        return ZsRuns{values.at(values.size() / 2), values.first(), values.last()};
    }
};

QString ms(double value)
{
    return QString::number(value, 'f', 1);
}

// Reads "--name N" at argument `at`; false when it is not one.
bool countOption(const QStringList& args, int* at, const QString& name, int* value)
{
    if (args.at(*at) != name || *at + 1 >= args.size())
        return false;
    bool ok = false;
    const int n = args.at(*at + 1).toInt(&ok);
    if (!ok || n < 0)
        return false;
    *value = n;
    *at += 1;
    return true;
}

}

int main(int argc, char** argv)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCoreApplication app(argc, argv);
    QCA::Initializer crypto;
    QTextStream out(stdout);
    QTextStream err(stderr);

    ZsFill fill;
    int restMs = kRestMs;
    QString fillDir;
    QStringList positional;
    const QStringList args = app.arguments().mid(1);
    for (int at = 0; at < args.size(); ++at) {
        if (countOption(args, &at, "--alarms", &fill.alarms) || countOption(args, &at, "--notes", &fill.notes)
            || countOption(args, &at, "--todos", &fill.todos) || countOption(args, &at, "--rest", &restMs))
            continue;
        if (args.at(at) == "--fill" && at + 1 < args.size()) {
            fillDir = args.at(++at);
        } else if (args.at(at).startsWith("--")) {
            err << "usage: bench_startup [bin folder] [runs] [loop|window|notes|frame|exit] [--alarms N] [--notes N] "
                   "[--todos N] [--rest MS]\n       bench_startup [bin folder] --fill DIR [--alarms N] [--notes N] "
                   "[--todos N]\n";
            return 2;
        } else {
            positional << args.at(at);
        }
    }
    const QString binDir = QDir(positional.size() > 0 ? positional.at(0) : QCoreApplication::applicationDirPath() + "/../bin").absolutePath();
    const int runs = positional.size() > 1 ? qMax(1, positional.at(1).toInt()) : 11;
    const QString modeName = positional.value(2, QStringLiteral("loop"));
    const ZeMode mode = modeName == QLatin1String("window") ? ZeMode::Window
        : modeName == QLatin1String("notes")                 ? ZeMode::Notes
        : modeName == QLatin1String("frame")                 ? ZeMode::Frame
        : modeName == QLatin1String("exit")                  ? ZeMode::Exit
                                                             : ZeMode::Loop;

    // The documents of the filled database use the program's own key.
    if (!qEnvironmentVariableIsSet("QUILLET_SETTINGS_KEY")) {
        const QSettings ini(binDir + "/quillet.ini", QSettings::IniFormat);
        qputenv("QUILLET_SETTINGS_KEY", ini.value(QStringLiteral("Crypto/SettingsKey")).toString().toLatin1());
    }
    const QString filled = QStringLiteral("%1 alarms, %2 notes and %3 to-dos of today")
                               .arg(fill.alarms)
                               .arg(fill.notes)
                               .arg(fill.todos);

    if (!fillDir.isEmpty()) {
        if (!QDir().mkpath(fillDir) || !fillDatabase(QDir(fillDir).absolutePath(), fill)) {
            err << "bench_startup: cannot fill a database in " << fillDir << "\n";
            return 1;
        }
        out << "wrote a HOME with " << filled << " into " << QDir(fillDir).absolutePath() << "\n";
        return 0;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess server;
    if ((mode == ZeMode::Frame || mode == ZeMode::Exit) && !env.contains("DISPLAY")) {
        const QString display = startDisplay(&server);
        if (display.isEmpty()) {
            err << "bench_startup: no Xvfb for the " << modeName << " mode\n";
            return 1;
        }
        env.insert("DISPLAY", display);
    }
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir emptyHome;
    QTemporaryDir fullHome;
    QElapsedTimer filling;
    filling.start();
    if (!fillDatabase(fullHome.path(), fill)) {
        err << "bench_startup: cannot fill the database\n";
        return 1;
    }
    out << "filled a database with " << filled << " in " << filling.elapsed() << " ms\n";

    const QString what = mode == ZeMode::Window
        ? QStringLiteral("settings window asked (data read) until quiet")
        : mode == ZeMode::Notes ? QStringLiteral("settings window on the notes page asked (data read) until quiet")
        : mode == ZeMode::Frame ? QStringLiteral("start-up to the first clock frame")
        : mode == ZeMode::Exit  ? QStringLiteral("SIGTERM %1 ms after the first frame to the process gone").arg(restMs)
                                : QStringLiteral("start-up to event loop (and exit)");
    QList<ZsRuns> results;
    for (const QTemporaryDir* home : {&emptyHome, &fullHome}) {
        QProcessEnvironment homeEnv = env;
        homeEnv.insert("HOME", home->path());
        homeEnv.insert("XDG_CONFIG_HOME", home->path() + "/.config");
        QList<double> walls;
        QList<double> cpus;
        for (int i = 0; i < runs; ++i) {
            QString problem;
            const ZsMeasure measured = startOnce(binDir, homeEnv, mode, restMs, &problem);
            if (measured.wallMs < 0) {
                err << problem << "\n";
                return 1;
            }
            walls << measured.wallMs;
            cpus << measured.cpuMs;
        }
        const ZsRuns wall = ZsRuns::of(walls);
        const ZsRuns cpu = ZsRuns::of(cpus);
        results << wall;
        out << what << (home == &emptyHome ? ", empty database" : ", filled database") << ", median of " << runs
            << " runs: " << ms(wall.median) << " ms wall (range " << ms(wall.low) << " .. " << ms(wall.high)
            << "), " << ms(cpu.median) << " ms CPU (range " << ms(cpu.low) << " .. " << ms(cpu.high) << ")\n";
    }
    out << "filled / empty: " << QString::number(results.at(1).median / results.at(0).median, 'f', 2)
        << (mode == ZeMode::Exit || mode == ZeMode::Notes ? "\n" : " (aim under 1.5)\n");
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(5000);
    }
    return 0;
}
